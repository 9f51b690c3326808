#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "foundations/types/reference_type.h"

namespace vantor {

class Fields;

enum class FileType { None, Profile, Localization, Debug };
VANTOR_ENUM(FileType, None, Profile, Localization, Debug);

// One JSON file below a base folder, and what was last read from it or written to it.
class FileSettings {
 public:
  FileSettings() = default;
  FileSettings(std::string path, FileType type, ReferenceType referenceType);

  const std::string& Path() const { return _path; }
  FileType Type() const { return _type; }
  ReferenceType Reference() const { return _referenceType; }

  const std::string& Text() const { return _text; }
  const DictionaryPtr& Dictionary() const { return _dictionary; }
  void SetDictionary(DictionaryPtr dictionary) { _dictionary = std::move(dictionary); }

  // A missing file is logged. One that is unreadable or no JSON object throws. Either way the text
  // and the dictionary stay as they were.
  void Load(const std::filesystem::path& basePath);

  // Replaces the file in one step, so a failure leaves the old one intact. False when nothing was
  // written; a run of failures is logged once.
  bool SaveDictToFile(const std::filesystem::path& basePath, DictionaryPtr dictionary);
  // The first half of SaveDictToFile, for a write made elsewhere: keeps the dictionary and gives
  // its text, or none for none.
  const std::string* SetContents(const std::filesystem::path& basePath, DictionaryPtr dictionary);
  // The second half: an error is logged once for a run of them, which no error ends.
  void ReportWrite(std::string_view error);

  void Describe(Fields& fields);

 private:
  // Made again only when the base folder changes, since a save is written on every physics step.
  const std::filesystem::path& FullPath(const std::filesystem::path& basePath);

  std::string _path;
  FileType _type = FileType::None;
  ReferenceType _referenceType = ReferenceType::None;

  DictionaryPtr _dictionary;
  std::string _text;
  std::string _basePath;
  std::filesystem::path _fullPath;
  bool _isFailureLogged = false;
};

}  // namespace vantor
