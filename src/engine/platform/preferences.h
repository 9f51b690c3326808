#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

// Typed values by key, kept in a file as one flat JSON object. A read of a missing key gives the
// default, and so does one of the wrong type, with a warning. A damaged file, or anything at its
// path that is no regular file of a sound size, is set aside with a warning.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  // Saves what has not been saved yet.
  ~Preferences();

  bool HasKey(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Empty for a missing key or one of another type, without a warning.
  std::optional<int32_t> TryGetInt(std::string_view key) const;
  std::optional<float> TryGetFloat(std::string_view key) const;
  std::optional<std::string> TryGetString(std::string_view key) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // A failure gives false, and the next save tries again. Only the first of a row is logged.
  bool Save();

 private:
  void Load();
  void SetAside(std::string_view reason);
  void Set(std::string_view key, Value value);

  std::filesystem::path _file;
  Dictionary _values;
  bool _isDirty = false;
  bool _canWrite = true;
  bool _isFailureLogged = false;
};

}  // namespace vantor
