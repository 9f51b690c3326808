#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

// The optional, hand-written settings file, which the game never writes. A key such as
// "consent.geoIpAddress" reaches into nested objects. A malformed file or a value of the wrong type
// gives a warning and the default.
class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& file);

  bool GetBool(std::string_view key, bool defaultValue = false) const;
  double GetNumber(std::string_view key, double defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Overrides a value until the engine ends.
  void Set(std::string_view key, Value value);

 private:
  const Value* Find(std::string_view key) const;

  // By their full, dotted keys.
  Dictionary _values;
};

}  // namespace vantor
