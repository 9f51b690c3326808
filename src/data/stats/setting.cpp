/*
 * Ties a stat's name to its bounded value, and derives its id, a fallback icon path and a percent
 * text from the two.
 */
#include "data/stats/setting.h"

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "foundations/extensions/number_text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Setting);
VANTOR_CONTENT_TYPE(ReferenceStat);

Setting::Setting(vantor::SettingName name, std::shared_ptr<Clamper> value)
    : _value(std::move(value)) {
  SetSettingName(name);
}

void Setting::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("settingName", _settingName);
  fields("value", _value);
}

std::string Setting::Icon() const {
  std::string icon = Reference::Icon();
  if (!icon.empty()) return icon;
  return "UI/Icons/Settings/settings." + ToLower(EnumName(_settingName)) + ".icon";
}

std::string Setting::ToPercent() const {
  // A current value of 0.1234 becomes 12.34 and is shown as 12.3.
  return RealToText(ExtensionMethods::Round(Require(_value).Current() * 100, 1));
}

void Setting::CopyClamper() { Require(_value).CopyParams(); }

void Setting::SetSettingName(vantor::SettingName name) {
  _settingName = name;
  // The id keeps the case of the enumerator's name, while the icon path lowers it.
  SetId("settings." + EnumName(name));
}

}  // namespace vantor
