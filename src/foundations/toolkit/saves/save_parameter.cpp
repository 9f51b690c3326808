/*
 * Wraps a key and a value as a typed parameter and moves it between memory and the platform's
 * preferences. Parameters can be chained through _additional: outer links lend their key and value
 * to the entry's name, and the last link holds the value that is stored. Save and Load go through
 * Saves, while SaveToSystem and LoadFromSystem reach the preferences directly.
 */
#include "foundations/toolkit/saves/save_parameter.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/toolkit/saves/saves.h"

namespace vantor {

namespace {

Preferences& Store() { return Platform::Current().Preferences(); }

void Write(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Write(const std::string& key, int32_t value) { Store().SetInt(key, value); }
void Write(const std::string& key, float value) { Store().SetFloat(key, value); }

// The type of the second argument picks the overload, and the argument itself is passed on as the
// default.
Value Read(const std::string& key, const std::string& absent) {
  return Store().GetString(key, absent);
}
Value Read(const std::string& key, int32_t absent) { return Store().GetInt(key, absent); }
Value Read(const std::string& key, float absent) { return Store().GetFloat(key, absent); }

}  // namespace

std::shared_ptr<SaveParameter> SaveParameter::Create(SaveKey key, const vantor::Value& value) {
  // The first type that can read the value wins, so the order matters for a value that several can
  // read.
  if (const auto text = value.Try<std::string>()) return std::make_shared<SaveString>(key, *text);
  if (const auto whole = value.Try<int32_t>()) return std::make_shared<SaveInt>(key, *whole);
  if (const auto real = value.Try<float>()) return std::make_shared<SaveFloat>(key, *real);
  throw NotSupportedError("A parameter holds a text, a 32-bit integer or a 32-bit real");
}

std::string SaveParameter::FullKey() const {
  // An outer link with value 3 gives its key, 3 and the rest of the chain, joined by underscores.
  // The last link gives its key alone, as its value is what gets stored.
  return _additional ? Format("{0}_{1}_{2}", _key, Get(), _additional->FullKey()) : EnumName(_key);
}

const std::string& SaveParameter::KeyString() const {
  // Built once and kept, so the chain and the outer values must be in place before the first call;
  // later changes do not alter the key.
  if (_keyString.empty()) _keyString = "_" + FullKey();
  return _keyString;
}

void SaveParameter::SetDepth(std::shared_ptr<SaveParameter> additional) {
  // Passes down to the end of the chain, so a call lengthens it and replaces no link.
  if (_additional) return _additional->SetDepth(std::move(additional));
  _additional = std::move(additional);
}

Value SaveParameter::Value() const { return _additional ? _additional->Value() : Get(); }

void SaveParameter::SetValue(const vantor::Value& value) {
  if (_additional) return _additional->SetValue(value);
  Set(value);
}

std::string SaveParameter::ToString() const {
  if (_id == -1) _id = Random::Global().Range(0, 32767);
  return Format("{0} - {1}: {2}", _id, KeyString(), Value());
}

void SaveParameter::Save() { Saves::Set(Share(this)); }

Value SaveParameter::Load() { return Saves::Get(Share(this)); }

template <class T>
void TypedSaveParameter<T>::Set(const vantor::Value& value) {
  // A null becomes an empty text; for numbers it goes to As like other values.
  _value = std::is_same_v<T, std::string> && value.IsNull() ? T{} : value.As<T>();
}

template <class T>
void TypedSaveParameter<T>::SaveToSystem() {
  // Value() comes from the last link but T from this one, so the stored value must be readable as
  // T.
  Write(KeyString(), Value().template As<T>());
}

template <class T>
void TypedSaveParameter<T>::LoadFromSystem() {
  // The present value is the default for an absent key, so it also survives loading an entry not
  // yet saved.
  SetValue(Read(KeyString(), Value().template As<T>()));
}

// The member bodies are defined in this source, so each type in use has to be instantiated here to
// link.
template class TypedSaveParameter<std::string>;
template class TypedSaveParameter<int32_t>;
template class TypedSaveParameter<float>;

}  // namespace vantor
