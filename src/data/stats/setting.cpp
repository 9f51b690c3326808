#include "data/stats/setting.h"

#include "data/stored.h"
#include "engine/core/text.h"
#include "foundations/extensions/number_text.h"

namespace vantor {

Setting::Setting(vantor::SettingName name, std::shared_ptr<Clamper> value)
    : _value(std::move(value)) {
  SetSettingName(name);
}

DictionaryPtr Setting::Serialize() const {
  auto dictionary = Reference::Serialize();
  dictionary->Set("settingName", Stored::NumberOf(_settingName));
  dictionary->Set("value", SerializeOrNull(_value));
  return dictionary;
}

void Setting::Deserialize(const DictionaryPtr& dictionary) {
  if (!dictionary) return;
  Reference::Deserialize(dictionary);
  SetSettingName(Stored::Member<vantor::SettingName>(dictionary, "settingName"));
  _value = std::make_shared<Clamper>(Stored::Nested(dictionary, "value"));
}

std::string Setting::Icon() const {
  std::string icon = Reference::Icon();
  if (!icon.empty()) return icon;
  return "UI/Icons/Settings/settings." + ToLower(EnumName(_settingName)) + ".icon";
}

std::string Setting::ToPercent() const {
  return RealToText(ExtensionMethods::Round(Require(_value).Current() * 100, 1));
}

void Setting::CopyClamper() { Require(_value).CopyParams(); }

void Setting::SetSettingName(vantor::SettingName name) {
  _settingName = name;
  SetId("settings." + EnumName(name));
}

}  // namespace vantor
