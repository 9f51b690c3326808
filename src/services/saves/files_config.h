#pragma once

#include <vector>

#include "foundations/files/file_settings.h"
#include "foundations/static_config.h"

namespace vantor {

// Which file each kind of record is saved in.
class FilesConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  const std::vector<FileSettings>& Settings() const { return _settings; }

  // Deletes the player's progress: every listed file that holds a kind of record.
  void Clear() const;

 private:
  std::vector<FileSettings> _settings;
};

}  // namespace vantor
