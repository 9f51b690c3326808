/*
 * Holds the list of save files and can delete them from disk.
 */
#include "services/saves/files_config.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/platform/platform.h"

namespace vantor {

void FilesConfig::Describe(Fields& fields) { fields("settings", _settings); }

void FilesConfig::Clear() const {
  for (const FileSettings& file : _settings) {
    if (file.Reference() == ReferenceType::None) continue;
    // An absent file is passed over, but any other failure throws and leaves the later files.
    std::filesystem::remove(Platform::Current().DataFolder() / file.Path());
  }
}

}  // namespace vantor
