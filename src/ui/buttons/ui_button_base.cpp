/*
 * Routes a button's click through the press effect to OnTweenComplete, which plays the sound and
 * which derived classes extend. The shortcut key calls OnTweenComplete directly. Init has to run
 * first, since it finds the button and attaches the click.
 */
#include "ui/buttons/ui_button_base.h"

#include "audio/sounds_service.h"
#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIButtonBase);

void UIButtonBase::Init() {
  if (IsInited()) return;
  UIBase::Init();
  if (!_button) _button = GetNode().GetComponent<Button>();
  if (!_button) return;
  // Clear must come before Add, or it would drop this handler too.
  _button->OnClick.Clear();
  _clicked = _button->OnClick.Add(this, &UIButtonBase::OnClick);
}

void UIButtonBase::OnClick() {
  // The component may be gone when the effect ends, so the callback holds a Ref and checks it
  // before use.
  TweenExtensions::TweenScale(&GetNode(), [self = Ref(this)] {
    if (self) self->OnTweenComplete();
  });
}

void UIButtonBase::OnTweenComplete() {
  if (_soundOnButtonClick >= 0 && SoundService) SoundService->Play(_soundOnButtonClick);
}

void UIButtonBase::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("button", _button);
  fields("soundOnButtonClick", _soundOnButtonClick);
  fields("key", _key);
}

void UIButtonBase::HandleUpdate() {
  if (Input::Current().WasKeyPressed(_key)) OnTweenComplete();
}

}  // namespace vantor
