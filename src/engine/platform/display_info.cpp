/*
 * Starts from the window's size and 96 dots per inch, and overwrites each only when SDL can answer
 * for display 0.
 */
#include "engine/platform/display_info.h"

#include <SDL_video.h>

#include "engine/platform/screen.h"

namespace vantor {

DisplayInfo DisplayInfo::Detect() {
  DisplayInfo info{.size = Screen::Current().WindowSize()};
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) info.size = {mode.w, mode.h};
  if (float dots; SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0) info.dotsPerInch = dots;
  return info;
}

}  // namespace vantor
