/*
 * Shows one setting as segmented bars with texts: its value, the value before a change, and what a
 * feature would make of it. Construct and Initialize both run UpdateData and then
 * UpdateFeatureData. OptionFor picks the fill and colour for a value, and Fill and Tint put them
 * on the segments. The animations run alongside: an update starts Actuate, and its completion
 * starts the one that follows.
 */
#include "screens/garage/items/item_character_view_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/localization/translate.h"
#include "foundations/resources_loader_service.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemCharacterViewVantor);

namespace {

using Bar = std::vector<Ref<Image>>;

// Here percentFill counts segments and is not a fraction. It is rounded up to the next half, with
// a minimum of one segment: 2.3 becomes 2.5, which fills two segments, half of the third and none
// of the rest.
void Fill(const Bar& bar, const FillOption& option) {
  const float filled = std::max(1.0f, std::ceil(option.percentFill * 2) / 2);
  for (size_t i = 0; i < bar.size(); ++i) {
    bar[i]->SetFillAmount(Clamp(filled - static_cast<float>(i), 0.0f, 1.0f));
  }
}

void Tint(const Bar& bar, Color color) {
  for (const Ref<Image>& segment : bar) segment->SetColor(color);
}

}  // namespace

void FillOption::Describe(Fields& fields) {
  fields("paramName", paramName);
  fields("value", value);
  fields("percentFill", percentFill);
  fields("colorFill", colorFill);
}

void ItemCharacterViewVantor::UpdateData(const std::string& iconPath, float value,
                                         const std::string& nameKey, SettingName settingName,
                                         bool isDelta, float preValue) {
  if (_view) _view->SetIndex(GetNode().SiblingIndex());
  // Kept because AnimationCompletedHandler needs it later, when Actuate has ended.
  _isDelta = isDelta;
  if (_image && !iconPath.empty()) {
    // An icon that fails to load leaves the previous sprite in place.
    if (auto icon = ResourcesLoaderService::Load<Sprite>(iconPath)) _image->SetSprite(icon);
  }

  const FillOption& option = OptionFor(settingName, value);
  Fill(_valueThings, option);
  Tint(_valueThings, option.colorFill);
  if (isDelta) {
    // This bar shows the value before the change, in the prefilled colour instead of the option's
    // own.
    Fill(_valueDeltaThings, OptionFor(settingName, preValue));
    Tint(_valueDeltaThings, _prefilledColor);
  } else {
    for (const Ref<Image>& segment : _valueDeltaThings) segment->SetAlpha(0);
  }

  if (_hintCharacterName && !nameKey.empty()) {
    _hintCharacterName->SetText(ExtensionMethods::Translate(nameKey));
  }
  if (_deltaAmountText) {
    // The gain is cut to a whole number, so going from 9.5 to 12 reads "+2".
    _deltaAmountText->SetText(isDelta ? "+" + std::to_string(Truncate(value - preValue)) : "");
  }
  // A change animates on every update, but a plain value only on the first one after the view is
  // enabled.
  if (_view && (isDelta || !_showAnimated)) {
    _view->PlayAnimation(UIAnimationEvent::Actuate);
    _showAnimated = true;
  }
}

void ItemCharacterViewVantor::UpdateFeatureData(float featureValue, float currentValue,
                                                SettingName settingName, Color color) {
  if (_featureShowDelay <= 0) return ShowFeature(featureValue, currentValue, settingName, color);

  // Stops a feature still waiting from an earlier update, which would otherwise overwrite this one
  // when its delay ends.
  _pendingFeature.CancelAll();
  // A feature value of 0 hides the bar and the text until the delay has passed.
  ShowFeature(0, 0, settingName, color);
  // On an inactive node the delayed step is not started, so the feature stays hidden until the
  // next update.
  if (!GetNode().IsActiveInHierarchy()) return;
  _pendingFeature.Run(ShowFeatureLater(featureValue, currentValue, settingName, color));
}

void ItemCharacterViewVantor::Construct(const std::string& iconPath, float value,
                                        const std::string& nameKey, SettingName settingName,
                                        Color color, bool isDelta, float preValue) {
  UpdateData(iconPath, value, nameKey, settingName, isDelta, preValue);
  UpdateFeatureData(preValue, value, settingName, color);
}

void ItemCharacterViewVantor::Initialize(const ValueList& parameters) {
  using ExtensionMethods::Get;
  // Parameters are picked by type, and the number is the position among values of that type. The
  // floats must come as value, previous value and feature value, and the strings as icon path and
  // then name key.
  const auto value = Get<float>(parameters, 0);
  const auto settingName = Get<SettingName>(parameters);
  UpdateData(Get<std::string>(parameters, 0), value, Get<std::string>(parameters, 1), settingName,
             Get<bool>(parameters), Get<float>(parameters, 1));
  UpdateFeatureData(Get<float>(parameters, 2), value, settingName, Get<Color>(parameters));
}

void ItemCharacterViewVantor::DestroySelf() { Destroy(&GetNode()); }

std::string ItemCharacterViewVantor::Description() const {
  return "[ItemCharacterView] " + GetNode().Name();
}

void ItemCharacterViewVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("defaultOption", _defaultOption);
  fields("fillOptions", _fillOptions);
  fields("image", _image);
  fields("valueThings", _valueThings);
  fields("valueDeltaThings", _valueDeltaThings);
  fields("valueDeltaFeatureThings", _valueDeltaFeatureThings);
  fields("prefilledColor", _prefilledColor);
  fields("itemButton", _itemButton);
  fields("hintCharacterName", _hintCharacterName);
  fields("deltaAmountText", _deltaAmountText);
  fields("deltaAmountFeatureText", _deltaAmountFeatureText);
  fields("featureShowDelay", _featureShowDelay);
  fields("view", _view);
}

void ItemCharacterViewVantor::HandleEnable() {
  _showAnimated = false;
  // Both handlers use _view unchecked, so neither is subscribed without it.
  if (!_view) return;

  _whileEnabled +=
      _view->OnAnimationCompleted.Add(this, &ItemCharacterViewVantor::AnimationCompletedHandler);
  if (_itemButton) {
    _whileEnabled += _itemButton->OnClick.Add(this, &ItemCharacterViewVantor::ClickHandler);
  }
}

// Picks the option of this setting with the highest threshold that the value reaches. With
// thresholds 10, 20 and 40, a value of 25 or exactly 20 takes the second, and 5 takes the default.
// Among equal thresholds the first listed wins. The result refers to a member, so it lasts only as
// long as the options are unchanged.
const FillOption& ItemCharacterViewVantor::OptionFor(SettingName settingName, float value) const {
  const FillOption* best = nullptr;
  for (const FillOption& option : _fillOptions) {
    if (option.paramName != settingName || option.value > value) continue;
    if (!best || option.value > best->value) best = &option;
  }
  return best ? *best : _defaultOption;
}

Task<> ItemCharacterViewVantor::ShowFeatureLater(float featureValue, float currentValue,
                                                 SettingName settingName, Color color) {
  co_await WaitSeconds(_featureShowDelay);
  ShowFeature(featureValue, currentValue, settingName, color);
}

void ItemCharacterViewVantor::ShowFeature(float featureValue, float currentValue,
                                          SettingName settingName, Color color) {
  const bool hasFeature = featureValue > 0;
  if (_deltaAmountFeatureText) {
    const float gain = ExtensionMethods::Round(featureValue - currentValue);
    // A gain that rounds to 0 is hidden through its alpha, although the text is still set.
    _deltaAmountFeatureText->SetColor(color.WithAlpha(hasFeature && gain != 0 ? 1 : 0));
    _deltaAmountFeatureText->SetText("+" + RealToText(gain));
  }
  // Without a feature the old fill stays on the segments, and the zero alpha below is what hides
  // it.
  if (hasFeature) Fill(_valueDeltaFeatureThings, OptionFor(settingName, featureValue));
  Tint(_valueDeltaFeatureThings, color.WithAlpha(hasFeature ? 1 : 0));
}

void ItemCharacterViewVantor::ClickHandler() { _view->PlayAnimation(UIAnimationEvent::Click); }

void ItemCharacterViewVantor::AnimationCompletedHandler(const Ref<KzView>& view,
                                                        UIAnimationEvent event) {
  // Only the end of Actuate leads on to another animation; reacting to the follow-up as well would
  // restart it endlessly.
  if (view->ID() != _view->ID() || event != UIAnimationEvent::Actuate) return;
  _view->PlayAnimation(_isDelta ? UIAnimationEvent::Custom1 : UIAnimationEvent::Open);
}

}  // namespace vantor
