/*
 * Opens and closes a window's node, at once or through its animator. With an animator, Open and
 * Close only set a trigger and return, and the clip's end calls back to finish the step; otherwise
 * they finish it themselves. Each way of closing ends in FinishClosing. `_isOpened` holds the
 * state last asked for, which may be ahead of what the animation shows.
 */
#include "ui/windows/window.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/buttons/click_helpers.h"
#include "ui/buttons/ui_button_base.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

void Window::Construct(const std::shared_ptr<ColorSchemeConfig>& colorScheme) {
  ColorScheme = ServiceExtensions::ThrowIfNull(colorScheme).get();
}

std::string Window::Description() const {
  return "[Window] " + (GetRectTransform() ? GetNode().Name() : "NULL");
}

void Window::Open(bool immediately) {
  _isOpened = true;
  GetNode().SetActive(true);
  if (immediately) {
    // Remembered for Close, which has to switch the animator on again.
    _showedImmediate = true;
    if (HasAnimator) _animator->SetEnabled(false);
  } else if (HasAnimator) {
    // A trigger that the other animation has not used up would undo this one.
    _animator->ResetTrigger("Close");
    _animator->SetTrigger("Open");
    // The finished event is left to AnimationOpenHandler, at the end of the clip.
    return;
  }
  SetAlpha(1);
  OnOpenAnimationFinished.Raise();
}

void Window::Close(bool immediately) {
  _isOpened = false;
  // Reads and clears the flag in one step, so it counts for one close. After Open(true), even
  // Close(false) skips the animation and hides the window at once.
  if (std::exchange(_showedImmediate, false)) {
    if (HasAnimator) _animator->SetEnabled(true);
    SetAlpha(0);
  } else if (!immediately && HasAnimator) {
    _animator->ResetTrigger("Open");
    _animator->SetTrigger("Close");
    // The node has to stay active, or the closing clip could not play to its end.
    return;
  }
  FinishClosing();
}

void Window::OnClose(bool immediate) {
  Close(immediate);
  // The presenter answers with RequestHide, which passes through Close again and plays the hide
  // sound.
  OnClosed.Raise(immediate);
}

void Window::AnimationCloseHandler() {
  // A window opened again before its closing clip ended must not be hidden by that clip's late
  // call.
  if (!_isOpened) FinishClosing();
}

void Window::OnCloseWindowClick() {
  // The request waits for the tween, and the window may be gone by then, hence the check on
  // `self`.
  TweenExtensions::TweenScale(&_closeWindowButton->GetNode(), [self = Ref(this)] {
    if (self) self->OnRequestPage.Raise(Page::Base);
  });
}

void Window::SetAnchors() {
  const Ref<RectTransform> rect = RectTransform::Of(GetNode());
  rect->SetAnchoredPosition(_anchoredPosition);
  if (!_alignToScreenSize) return;
  // Anchors at 0 and 1 with no size delta stretch the window over its parent.
  rect->SetAnchorMin(Vec2(0));
  rect->SetAnchorMax(Vec2(1));
  rect->SetSizeDelta(Vec2(0));
}

void Window::SetAlpha(int32_t value) {
  if (_canvasGroup) _canvasGroup->SetAlpha(static_cast<float>(value));
}

void Window::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("closeWindowButton", _closeWindowButton);
  fields("pageOnClose", _pageOnClose);
  fields("animator", _animator);
  fields("canvasGroup", _canvasGroup);
  fields("anchoredPosition", _anchoredPosition);
  fields("alignToScreenSize", _alignToScreenSize);
  fields("soundShowGetter", _soundShowGetter);
  fields("soundHideGetter", _soundHideGetter);
  fields("enableEsc", _enableEsc);
  fields("uiButtonsLockClick", _uiButtonsLockClick);
  fields("uiButtonsClickSound", _uiButtonsClickSound);
  fields("uiButtonsAds", _uiButtonsAds);
  fields("referenceDrawers", _referenceDrawers);
  // Clips call these by name, so a changed string would leave an animated close unfinished.
  fields.Operation("AnimationOpenHandler", [this] { AnimationOpenHandler(); });
  fields.Operation("AnimationCloseHandler", [this] { AnimationCloseHandler(); });
  fields.Operation("OnClose", [this](const Value& immediate) { OnClose(immediate == true); });
  fields.Operation("OnUnpause", [this] { OnUnpause(); });
}

void Window::HandleStart() {
  HasAnimator = _animator && _animator->IsEnabled();
  if (_closeWindowButton)
    _closeClicked = _closeWindowButton->OnClick.Add(this, &Window::OnCloseWindowClick);
}

void Window::FinishClosing() {
  // Inactive before the event is raised; ChangePage also relies on this to notice windows that
  // closed by themselves.
  GetNode().SetActive(false);
  OnCloseAnimationCompleted.Raise();
}

}  // namespace vantor
