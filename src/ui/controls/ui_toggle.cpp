/*
 * Routes input from up to three optional controls into SetState, which stores the value, tells the
 * listeners and then brings the controls, picture and caption into line. Start only subscribes, so
 * the picture and caption first follow the state when SetState is called.
 */
#include "ui/controls/ui_toggle.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIToggle);

void UIToggle::SetState(bool on, bool playSound) {
  _value = on;
  // Listeners run before the visuals change: IsOn already gives the new value, but the picture and
  // caption are still the old ones.
  OnValueChanged.Raise(on);

  // Set silently, because the change events of these controls lead back into SetState.
  if (_toggle) _toggle->SetOnSilently(_value);
  if (_slider) _slider->SetValueSilently(_value ? 1 : 0);
  ShowPicture();
  ShowCaption();
  if (playSound) PlaySound();
}

void UIToggle::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("toggle", _toggle);
  fields("button", _button);
  fields("slider", _slider);
  fields("soundOnButtonClick", _soundOnButtonClick);
  fields("targetImage", _targetImage);
  fields("onOptionSprite", _on.sprite);
  fields("onSpriteColor", _on.color);
  fields("offOptionSprite", _off.sprite);
  fields("offSpriteColor", _off.color);
  fields("targetTextContainer", _targetTextContainer);
  fields("onTextKey", _on.textKey);
  fields("onFont", _on.font);
  fields("offTextKey", _off.textKey);
  fields("offFont", _off.font);
}

void UIToggle::HandleStart() {
  if (_button) _subscriptions += _button->OnClick.Add([this] { SetState(!_value, true); });
  if (_toggle) {
    _subscriptions += _toggle->OnValueChanged.Add([this](bool on) { SetState(on, true); });
  }
  if (_slider) {
    // A slider left at 0.3 counts as off and is put back to 0; one at 0.7 counts as on and jumps
    // to 1.
    _subscriptions +=
        _slider->OnValueChanged.Add([this](float value) { SetState(value > 0.5f, true); });
  }
}

void UIToggle::ShowPicture() {
  // An on look without a sprite falls back to the off look, colour included.
  const Look& look = _value && _on.sprite ? _on : _off;
  if (!_targetImage || !look.sprite) return;
  _targetImage->SetSprite(look.sprite);
  _targetImage->SetColor(look.color);
}

void UIToggle::ShowCaption() {
  if (!_targetTextContainer) return;
  const Look& look = _value ? _on : _off;
  _targetTextContainer->SetText(ExtensionMethods::Translate(look.textKey));
  if (look.font) _targetTextContainer->SetFont(look.font);
}

}  // namespace vantor
