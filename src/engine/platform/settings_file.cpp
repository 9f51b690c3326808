/*
 * Reads the JSON settings once, in the constructor, and flattens nested objects into one
 * dictionary under dotted keys. The typed getters look a key up through Find and pass what they
 * get to OrWarn, which warns when the type does not fit.
 */
#include "engine/platform/settings_file.h"

#include <fmt/core.h>

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace vantor {

namespace {

// Recurses with the path so far as the prefix, so {"a": {"b": 1}} is stored as "a.b". An empty
// inner object leaves no entry.
void Flatten(const Dictionary& object, const std::string& prefix, Dictionary& values) {
  for (const auto& [name, value] : object) {
    if (const auto inner = value.Try<DictionaryPtr>()) {
      Flatten(**inner, prefix + name + ".", values);
    } else {
      values.Set(prefix + name, value);
    }
  }
}

// The warning leaves the value out, since it may be a secret.
template <class T>
T OrWarn(std::optional<T> value, T defaultValue, std::string_view key, std::string_view expected) {
  if (!value) Log::Warning(fmt::format("The setting \"{}\" should be {}", key, expected));
  return value.value_or(std::move(defaultValue));
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& file) {
  try {
    const auto text = ReadWholeFile(file, kMostPreferenceBytes);
    if (!text) return;
    const auto object = ParseJson(*text).Try<DictionaryPtr>();
    if (!object) throw FormatError("it does not hold an object");
    // Parsing has finished by now, so malformed text stores none of its values.
    Flatten(**object, "", _values);
  } catch (const DamagedFileError& error) {
    Log::Warning(fmt::format("Ignoring {}: {}", Log::Untrusted(file.string()), error.Reason()));
  } catch (const Exception& error) {
    Log::Warning(fmt::format("Ignoring {}: {}", Log::Untrusted(file.string()),
                             Log::Untrusted(error.what())));
  }
}

bool SettingsFile::GetBool(std::string_view key, bool defaultValue) const {
  const Value* value = Find(key);
  return value ? OrWarn(value->Try<bool>(), defaultValue, key, "true or false") : defaultValue;
}

double SettingsFile::GetNumber(std::string_view key, double defaultValue) const {
  const Value* value = Find(key);
  return value ? OrWarn(value->Number(), defaultValue, key, "a number") : defaultValue;
}

std::string SettingsFile::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = Find(key);
  if (!value) return std::string(defaultValue);
  return OrWarn(value->Try<std::string>(), std::string(defaultValue), key, "a text");
}

// The key is taken whole and the value is not flattened, so members of an object passed here
// cannot be read by dotted keys.
void SettingsFile::Set(std::string_view key, Value value) { _values.Set(key, std::move(value)); }

// A JSON null counts as a missing key, so it gives the default without a warning.
const Value* SettingsFile::Find(std::string_view key) const {
  const Value* value = _values.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

}  // namespace vantor
