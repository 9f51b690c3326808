/*
 * Ties one JSON file below a base folder to its parsed dictionary and its text. Load goes from
 * file to text to dictionary, while SaveDictToFile goes the other way through SetContents and ends
 * in ReportWrite. Both resolve the file through FullPath, whose cached result the log messages
 * also use.
 */
#include "foundations/files/file_settings.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/files/json_helper.h"

namespace vantor {

FileSettings::FileSettings(std::string path, FileType type, ReferenceType referenceType)
    : _path(std::move(path)), _type(type), _referenceType(referenceType) {}

void FileSettings::Load(const std::filesystem::path& basePath) {
  std::optional<std::string> text = ReadWholeFile(FullPath(basePath), kMostSaveBytes);
  if (!text) {
    Log::Error(
        Format("File '{0}' is not found!",
               ExtensionMethods::Color(Log::Untrusted(_fullPath.string()), LogColor::kBlue)));
    return;
  }

  // Parsing comes before the text is stored, so text that FromJSON rejects throws while both
  // members still hold their old contents.
  _dictionary = JsonHelper::FromJSON(*text);
  _text = std::move(*text);
}

bool FileSettings::SaveDictToFile(const std::filesystem::path& basePath, DictionaryPtr dictionary) {
  try {
    const std::string* text = SetContents(basePath, std::move(dictionary));
    if (!text) return false;
    WriteWholeFile(_fullPath, *text);
  } catch (const Exception& error) {
    ReportWrite(error.what());
    return false;
  }
  ReportWrite({});
  return true;
}

const std::string* FileSettings::SetContents(const std::filesystem::path& basePath,
                                             DictionaryPtr dictionary) {
  _dictionary = std::move(dictionary);
  // Called for its side effect: SaveDictToFile and ReportWrite read _fullPath directly, so it must
  // match this base folder first.
  FullPath(basePath);
  if (!_dictionary) return nullptr;
  _text = JsonHelper::ToJSON(_dictionary);
  return &_text;
}

void FileSettings::ReportWrite(std::string_view error) {
  if (error.empty()) {
    _isFailureLogged = false;
  } else if (!std::exchange(_isFailureLogged, true)) {
    // The exchange sets the flag and yields its old value, so of failure, failure, success,
    // failure the first and last are logged.
    Log::Error(
        Format("Can't write into '{0}', Error: '{1}'",
               ExtensionMethods::Color(Log::Untrusted(_fullPath.string()), LogColor::kMagenta),
               ExtensionMethods::Color(std::string(error), LogColor::kMagenta)));
  }
}

const std::filesystem::path& FileSettings::FullPath(const std::filesystem::path& basePath) {
  // An empty base equals the initial _basePath, so the emptiness test is what makes a first call
  // build the path.
  if (_fullPath.empty() || basePath.native() != _basePath) {
    _basePath = basePath.native();
    _fullPath = _basePath + "/" + _path;
  }
  return _fullPath;
}

void FileSettings::Describe(Fields& fields) {
  fields("path", _path);
  fields("type", _type);
  fields("referenceType", _referenceType);
}

}  // namespace vantor
