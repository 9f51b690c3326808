/*
 * Confirms that the player wants to leave the game. The exit button raises OnExited, which the
 * presenter answers by quitting; the return button and the Escape key both go through Return,
 * which closes the window and asks for the base page. The buttons act after their press effect,
 * the key at once.
 */
#include "screens/menu/window_exit_game_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "screens/press_feedback.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowExitGameVantor);

std::unique_ptr<WindowPresenter> WindowExitGameVantor::GetPresenter() {
  return std::make_unique<WindowExitPresenter>(this);
}

void WindowExitGameVantor::PlayOpenAnimation() {
  if (_animatedView) _animatedView->PlayAnimation(UIAnimationEvent::Open);
}

void WindowExitGameVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("exitButton", _exitButton);
  fields("returnButton", _returnButton);
  fields("animatedView", _animatedView);
}

void WindowExitGameVantor::HandleStart() {
  Window::HandleStart();
  _subscriptions += OnPressed(*this, _exitButton, [this] { OnExited.Raise(); });
  _subscriptions += OnPressed(*this, _returnButton, [this] { Return(); });
}

// Notes the frame, so that HandleLateUpdate can pass over the key press that opened this window.
void WindowExitGameVantor::HandleEnable() { _frameShown = Time::Frame(); }

// Late, and not in the frame that showed it, so that the menu and this never answer the same key.
void WindowExitGameVantor::HandleLateUpdate() {
  if (!IsOpened() || Time::Frame() == _frameShown) return;
  // The menu reads Escape in its ordinary update, which has passed by now. If Return asked for the
  // base page any earlier, the menu could take the same press as a wish to exit and open this
  // window again.
  if (Input::Current().WasKeyPressed(Key::Escape)) Return();
}

void WindowExitGameVantor::HandleDisable() {
  if (_animatedView) _animatedView->PlayAnimation(UIAnimationEvent::Actuate);
}

void WindowExitGameVantor::Return() {
  OnClose(true);
  OnRequestPage.Raise(Page::Base);
}

WindowExitPresenter::WindowExitPresenter(const Ref<WindowExitGameVantor>& view)
    : WindowPresenter(view),
      _window(view),
      _exited(view->OnExited.Add([] { Platform::Current().Quit(); })) {}

void WindowExitPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  _window->PlayOpenAnimation();
}

}  // namespace vantor
