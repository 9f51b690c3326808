#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/toolkit/saves/save_parameter.h"

namespace vantor {

// The parameters seen so far, read and written through the preference store. The game's own
// progress is in the record files, not here.
class Saves {
 public:
  using Parameter = std::shared_ptr<SaveParameter>;

  virtual ~Saves() = default;

  static Saves& Instance();

  static Value Get(const Parameter& parameter) { return Instance().GetParameter(parameter); }
  static Value Get(SaveKey key, const Value& defaultValue);
  static int32_t Get(SaveKey key, int32_t defaultValue);
  static float Get(SaveKey key, float defaultValue);
  static std::string Get(SaveKey key, const std::string& defaultValue);
  static std::string Get(SaveKey key, const char* defaultValue);
  static void Set(const Parameter& parameter) { Instance().SetParameter(parameter); }
  static void Set(SaveKey key, const Value& value) { Set(SaveParameter::Create(key, value)); }

  // All known parameters at once.
  virtual void Save() = 0;
  virtual void Load() = 0;

  virtual bool Contains(std::string_view key) const;
  virtual bool TryGetValue(std::string_view key, Parameter& parameter) const;
  Value GetParameter(const Parameter& parameter);
  virtual void SetParameter(const Parameter& parameter);
  virtual void AddParameter(const Parameter& parameter) { _parameters.push_back(parameter); }

 protected:
  std::vector<Parameter> _parameters;

 private:
  // The known parameter of that key, which is the given one when it is the first.
  Parameter Adopt(const Parameter& parameter);
};

class PrefsSaves final : public Saves {
 public:
  void Save() override;
  void Load() override;
};

// Saves and loads the whole list as one JSON file.
class JSONSaves final : public Saves {
 public:
  JSONSaves();

  std::string FullPath() const { return _path + _fileName; }

  void Save() override;
  // A missing or damaged file throws and leaves the list as it was.
  void Load() override;

 private:
  std::string _path;
  std::string _fileName = "Parameters.dat";
};

namespace ExtensionMethods {

inline void Set(SaveKey key, const Value& value) { Saves::Set(key, value); }

template <class T>
auto Get(SaveKey key, const T& defaultValue) {
  return Saves::Get(key, defaultValue);
}

}  // namespace ExtensionMethods

}  // namespace vantor
