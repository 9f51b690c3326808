#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class Button;
class Window;

// Plays the button's press effect and then the action, unless the window has begun to close by
// then: a late click must not pull the player back from the page that they have gone on to.
void PressThen(Window& window, Button& button, std::function<void()> action);

// Does that on every click of the button, which may be absent.
Subscription OnPressed(Window& window, const Ref<Button>& button, std::function<void()> action);

}  // namespace vantor
