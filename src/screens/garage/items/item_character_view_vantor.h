#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundations/types/setting_name.h"
#include "ui/items/ui_item.h"
#include "ui/views/view_events.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class Image;
class KzView;
class Label;

// How far a stat's bar is filled, and in which colour, from some value upwards.
struct FillOption {
  void Describe(Fields& fields);

  SettingName paramName = SettingName::Speed;
  float value = 0;
  // In segments; shown in halves, and never less than one.
  float percentFill = 0;
  Color colorFill = kWhite;
};

// One stat of a car as a bar of four segments, with the last upgrade's gain or the next one's.
class ItemCharacterViewVantor : public UIBase, public IUIItem {
 public:
  // With isDelta, shows the gain over the previous value.
  void UpdateData(const std::string& iconPath, float value, const std::string& nameKey,
                  SettingName settingName, bool isDelta, float preValue);
  // Shows the next grade's value after a delay. A feature value of 0 shows none.
  void UpdateFeatureData(float featureValue, float currentValue, SettingName settingName,
                         Color color);
  void Construct(const std::string& iconPath, float value, const std::string& nameKey,
                 SettingName settingName, Color color, bool isDelta, float preValue);

  // [iconPath, value, nameKey, settingName, isDelta, preValue, featureValue, color]
  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemCharacterView; }
  std::string Description() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override { _whileEnabled.Clear(); }

 private:
  const FillOption& OptionFor(SettingName settingName, float value) const;
  Task<> ShowFeatureLater(float featureValue, float currentValue, SettingName settingName,
                          Color color);
  void ShowFeature(float featureValue, float currentValue, SettingName settingName, Color color);
  void ClickHandler();
  void AnimationCompletedHandler(const Ref<KzView>& view, UIAnimationEvent event);

  FillOption _defaultOption;
  std::vector<FillOption> _fillOptions;
  Ref<Image> _image;
  std::vector<Ref<Image>> _valueThings;
  std::vector<Ref<Image>> _valueDeltaThings;
  std::vector<Ref<Image>> _valueDeltaFeatureThings;
  Color _prefilledColor{1, 0.92156863f, 0.015686275f, 1};
  Ref<Button> _itemButton;
  Ref<Label> _hintCharacterName;
  Ref<Label> _deltaAmountText;
  Ref<Label> _deltaAmountFeatureText;
  float _featureShowDelay = 1.5f;
  Ref<KzView> _view;

  bool _isDelta = false;
  bool _showAnimated = false;

  Subscriptions _whileEnabled;
  TaskScope _pendingFeature;
};

}  // namespace vantor
