#pragma once

#include <memory>

#include "data/definitions/reference.h"
#include "foundations/clamper.h"
#include "foundations/types/setting_name.h"

namespace vantor {

// One stat: a name and a bounded value, which several stat blocks may share.
class Setting : public Reference {
 public:
  Setting() = default;
  Setting(vantor::SettingName name, std::shared_ptr<Clamper> value);

  void Describe(Fields& fields) override;

  ReferenceType Type() const override { return ReferenceType::Settings; }
  vantor::SettingName SettingName() const { return _settingName; }
  const std::shared_ptr<Clamper>& Value() const { return _value; }

  // "UI/Icons/Settings/settings.speed.icon" and the like, unless it has its own.
  std::string Icon() const override;
  // The current value times 100, to one decimal.
  std::string ToPercent() const;
  void CopyClamper();

 private:
  void SetSettingName(vantor::SettingName name);

  vantor::SettingName _settingName = vantor::SettingName::None;
  std::shared_ptr<Clamper> _value;
};

// A definition that stands for a stat.
class ReferenceStat : public ReferenceIcon {};

}  // namespace vantor
