/*
 * Checks the input on each update and, when asked, has the game window write its picture to a PNG
 * file named after the current time. Without a window the request is dropped silently.
 */
#include "devtools/screenshot_maker.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/game_window.h"
#include "engine/platform/platform.h"
#include "foundations/extensions/date_time_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ScreenshotMaker);

void ScreenshotMaker::MakeScreen() {
  if (!GameWindow::Exists()) return;

  const std::string name = "Screen_" + RealToText(DateTimeExtensions::CurrentTime()) + ".png";
  const std::filesystem::path file = Platform::Current().DataFolder() / "Screenshots" / name;
  // The callback holds its own copy of the path, since it may run after this method has returned.
  GameWindow::Current().CaptureToFile(
      file, [file] { Log::Info(Format("Screenshot saved: {0}", Log::Untrusted(file.string()))); });
}

void ScreenshotMaker::Describe(Fields& fields) {
  fields("keyCode", _keyCode);
  fields("touchesCount", _touchesCount);
}

void ScreenshotMaker::HandleUpdate() {
  if (IsAskedFor()) MakeScreen();
}

bool ScreenshotMaker::IsAskedFor() const {
  const Input& input = Input::Current();
  if (!Platform::Current().IsAndroid()) return input.WasKeyPressed(_keyCode);
  // The count must match exactly, so with the default of 5 a sixth finger rules the shot out.
  // Requiring a fresh press as well keeps five resting fingers from taking a picture on every
  // update.
  return std::ssize(input.Pointers()) == _touchesCount &&
         std::ranges::any_of(input.Pointers(), &Pointer::wasPressed);
}

}  // namespace vantor
