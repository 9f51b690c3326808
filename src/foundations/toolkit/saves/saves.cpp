#include "foundations/toolkit/saves/saves.h"

#include "engine/content/json.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace vantor {

namespace {

Value ToJson(const Saves::Parameter& parameter) {
  if (!parameter) return {};
  return Dictionary{{"key", EnumName(parameter->Key())},
                    {"value", parameter->Get()},
                    {"additional", ToJson(parameter->Additional())}};
}

Saves::Parameter FromJson(const Value& json) {
  const auto fields = json.As<DictionaryPtr>();
  const auto key = ParseEnum<SaveKey>(fields->At("key").ToString());
  if (!key) throw FormatError("Unknown parameter key " + fields->At("key").ToString());

  Value value = fields->At("value");
  if (const auto whole = value.Try<int64_t>()) value = Truncate(static_cast<double>(*whole));
  if (const auto real = value.Try<double>()) value = static_cast<float>(*real);
  Saves::Parameter parameter = SaveParameter::Create(*key, value);
  if (!fields->At("additional").IsNull()) parameter->SetDepth(FromJson(fields->At("additional")));
  return parameter;
}

}  // namespace

Saves& Saves::Instance() {
  static PrefsSaves instance;
  return instance;
}

Value Saves::Get(SaveKey key, const Value& defaultValue) {
  return Get(SaveParameter::Create(key, defaultValue));
}

int32_t Saves::Get(SaveKey key, int32_t defaultValue) {
  return Get(key, Value(defaultValue)).As<int32_t>();
}

float Saves::Get(SaveKey key, float defaultValue) {
  return Get(key, Value(defaultValue)).As<float>();
}

std::string Saves::Get(SaveKey key, const std::string& defaultValue) {
  return Get(key, Value(defaultValue)).As<std::string>();
}

std::string Saves::Get(SaveKey key, const char* defaultValue) {
  return Get(key, std::string(defaultValue));
}

bool Saves::Contains(std::string_view key) const {
  Parameter unused;
  return TryGetValue(key, unused);
}

bool Saves::TryGetValue(std::string_view key, Parameter& parameter) const {
  const auto known =
      std::find_if(_parameters.begin(), _parameters.end(),
                   [key](const Parameter& other) { return other->KeyString() == key; });
  parameter = known == _parameters.end() ? nullptr : *known;
  return parameter != nullptr;
}

Value Saves::GetParameter(const Parameter& parameter) {
  const Parameter known = Adopt(parameter);
  known->LoadFromSystem();
  return known->Value();
}

void Saves::SetParameter(const Parameter& parameter) {
  const Parameter known = Adopt(parameter);
  known->SetValue(parameter->Value());
  known->SaveToSystem();
}

Saves::Parameter Saves::Adopt(const Parameter& parameter) {
  Parameter known;
  if (TryGetValue(Require(parameter).KeyString(), known)) return known;
  AddParameter(parameter);
  return parameter;
}

void PrefsSaves::Save() {
  for (const Parameter& parameter : _parameters) parameter->SaveToSystem();
}

void PrefsSaves::Load() {
  for (const Parameter& parameter : _parameters) parameter->LoadFromSystem();
}

JSONSaves::JSONSaves() : _path(Platform::Current().DataFolder().string() + "/Saves/") {}

void JSONSaves::Save() {
  ValueList list;
  for (const Parameter& parameter : _parameters) list.push_back(ToJson(parameter));
  WriteWholeFile(FullPath(), PrintJson(Value::List(std::move(list))));
}

void JSONSaves::Load() {
  const auto text = ReadWholeFile(FullPath(), kMostSaveBytes);
  if (!text) throw FileError(FullPath() + " does not exist");

  const auto list = ParseJson(*text).As<ListPtr>();
  std::vector<Parameter> parameters;
  for (const Value& json : *list) parameters.push_back(FromJson(json));
  _parameters = std::move(parameters);
}

}  // namespace vantor
