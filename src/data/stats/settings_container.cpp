#include "data/stats/settings_container.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SettingsContainer);

void SettingsContainer::Describe(Fields& fields) { fields("settings", _settings); }

// A copy of a template would otherwise share its block with every other copy.
void SettingsContainer::AfterLoad() {
  _settings = _settings ? _settings->Clone() : std::make_shared<Settings>();
}

std::shared_ptr<Clamper> SettingsContainer::GetSetting(SettingName name) const {
  return _settings->Get(name);
}

void SettingsContainer::SetSetting(SettingName name, const std::shared_ptr<Clamper>& value) {
  _settings->Set(name, value);
}

void SettingsContainer::SetSettings(const std::shared_ptr<Settings>& settings) {
  if (settings) _settings = settings->Clone();
}

}  // namespace vantor
