/*
 * Keeps named values in memory and mirrors them in one JSON file. The constructor loads the file;
 * the setters and deletions change only memory and mark it dirty, and Save writes the whole file
 * when something has changed. A file that cannot be parsed is set aside and the store starts
 * empty. If reading or setting aside fails with a FileError, the values still work in memory but
 * are never written, so the file on disk is left as it was.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <utility>

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace vantor {

namespace {

// The warning leaves the value out, as the one for a setting does.
template <class T>
T OrWarn(const Preferences& preferences, std::optional<T> value, T defaultValue,
         std::string_view key, std::string_view expected) {
  if (value) return *std::move(value);
  // A missing key is normal and gives the default silently; only a value of the wrong kind, or out
  // of range, is worth a warning.
  if (preferences.HasKey(key)) {
    Log::Warning(fmt::format("The preference \"{}\" should be {}", key, expected));
  }
  return defaultValue;
}

Dictionary ParseObject(std::string_view text) {
  const auto object = ParseJson(text).Try<DictionaryPtr>();
  // Valid JSON such as a bare list ends up here too, and Load then treats the file as damaged.
  if (!object) throw FormatError("it does not hold an object");
  return **object;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const FileError& error) {
    // Save checks this, so a file that could not be read is not overwritten with an empty or
    // partial set.
    _canWrite = false;
    Log::Warning(fmt::format("{}. Preferences will not be saved.", error.what()));
  }
}

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
  try {
    const auto text = ReadWholeFile(_file, kMostPreferenceBytes);
    // Assigned only once parsing has succeeded, so a damaged file leaves _values empty.
    if (text) _values = ParseObject(*text);
  } catch (const DamagedFileError& error) {
    // A FileError thrown from inside this handler skips the handlers beside it and reaches the
    // constructor, which turns saving off.
    SetAside(error.Reason());
  } catch (const FormatError& error) {
    SetAside(Log::Untrusted(error.what()));
  }
}

// Throws FileError when it cannot, and the file is then never written.
void Preferences::SetAside(std::string_view reason) {
  const std::string aside = SetFileAside(_file).filename().string();
  Log::Warning(fmt::format("{} is damaged ({}) and was kept as {}", Log::Untrusted(_file.string()),
                           reason, Log::Untrusted(aside)));
}

bool Preferences::HasKey(std::string_view key) const { return _values.Contains(key); }

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
  return OrWarn(*this, TryGetInt(key), defaultValue, key, "a whole number");
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  return OrWarn(*this, TryGetFloat(key), defaultValue, key, "a real number");
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  return OrWarn(*this, TryGetString(key), std::string(defaultValue), key, "a text");
}

std::optional<int32_t> Preferences::TryGetInt(std::string_view key) const {
  const Value* value = _values.Find(key);
  const auto number = value ? value->WholeNumber() : std::nullopt;
  // Out of range counts as no whole number at all: 3000000000 gives nothing here, and GetInt then
  // warns and returns its default instead of a wrapped value.
  if (!number || !std::in_range<int32_t>(*number)) return std::nullopt;
  return static_cast<int32_t>(*number);
}

std::optional<float> Preferences::TryGetFloat(std::string_view key) const {
  const Value* value = _values.Find(key);
  const auto number = value ? value->Number() : std::nullopt;
  return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<std::string> Preferences::TryGetString(std::string_view key) const {
  const Value* value = _values.Find(key);
  return value ? value->Try<std::string>() : std::nullopt;
}

// Numbers are held as the kinds that the file reads back as.
void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

// Bytes that are not UTF-8 would make the whole file unreadable.
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, EncodeUtf8(DecodeUtf8(value)));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto number = value.Number();
  // A refused number leaves the old value in place and the store no dirtier than before.
  if (number && !IsSavableReal(*number, "The preference", key)) return;
  const Value* old = _values.Find(key);
  // Setting the value that is already there causes no write at the next Save.
  if (old && *old == value) return;
  _values.Set(key, std::move(value));
  _isDirty = true;
}

// Or-ed in, so that deleting a key that is absent does not forget earlier unsaved changes.
void Preferences::DeleteKey(std::string_view key) { _isDirty |= _values.Remove(key); }

void Preferences::DeleteAll() {
  // Has to be asked before Clear, after which the store is always empty.
  _isDirty |= !_values.IsEmpty();
  _values.Clear();
}

bool Preferences::Save() {
  // Comes before the check of _canWrite: with nothing to save, even a store that cannot write
  // reports success.
  if (!_isDirty) return true;
  if (!_canWrite) return false;

  try {
    WriteWholeFile(_file, PrintJson(_values) + "\n");
    _isDirty = false;
  } catch (const std::exception& error) {
    // After a failed write the store stays dirty, so the next Save tries again. Only the first of
    // several failures in a row is logged; a write that succeeds resets the flag below, and a
    // later failure is logged anew.
    if (!_isFailureLogged) Log::Error(error.what());
  }
  _isFailureLogged = _isDirty;
  return !_isDirty;
}

}  // namespace vantor
