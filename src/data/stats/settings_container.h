#pragma once

#include <memory>

#include "data/stats/settings.h"
#include "engine/scene/component.h"

namespace vantor {

// Something that has a stat block.
class ISettingsContainer {
 public:
  virtual ~ISettingsContainer() = default;

  virtual std::shared_ptr<Clamper> GetSetting(SettingName name) const = 0;
  virtual std::shared_ptr<Settings> GetSettings() const = 0;
  virtual void SetSettings(const std::shared_ptr<Settings>& settings) = 0;
};

// Gives a node a stat block of its own.
class SettingsContainer : public Component, public ISettingsContainer {
 public:
  void Describe(Fields& fields) override;
  void AfterLoad() override;

  std::shared_ptr<Clamper> GetSetting(SettingName name) const override;
  void SetSetting(SettingName name, const std::shared_ptr<Clamper>& value);
  std::shared_ptr<Settings> GetSettings() const override { return _settings; }
  // Keeps a clone, and ignores null.
  void SetSettings(const std::shared_ptr<Settings>& settings) override;

 private:
  std::shared_ptr<Settings> _settings = std::make_shared<Settings>();
};

}  // namespace vantor
