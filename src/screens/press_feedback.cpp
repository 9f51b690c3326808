/*
 * Runs a button's action after its scale effect instead of at the click itself.
 */
#include "screens/press_feedback.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/node.h"
#include "ui/tweens/tween_extensions.h"
#include "ui/windows/window.h"

namespace vantor {

void PressThen(Window& window, Button& button, std::function<void()> action) {
  TweenExtensions::TweenScale(&button.GetNode(),
                              [owner = Ref(&window), action = std::move(action)] {
                                // Tested when the effect ends, as the window may have closed or
                                // gone since the click.
                                if (owner && owner->IsOpened()) action();
                              });
}

Subscription OnPressed(Window& window, const Ref<Button>& button, std::function<void()> action) {
  if (!button) return {};
  // The window is captured by reference, so the subscription must not outlive it.
  return button->OnClick.Add(
      [&window, button, action = std::move(action)] { PressThen(window, *button, action); });
}

}  // namespace vantor
