/*
 * Opens an SDL window with an OpenGL ES 3.0 context, passes SDL's events on to the current Input,
 * Screen and Platform, and ends a drawn frame by writing the requested captures and then showing
 * the picture. The constructor opens video, window and context in that order, then records the
 * renderer's name and the size in pixels. Mouse and finger positions both become fractions of the
 * window first, and picture coordinates after that. Offscreen, window events are ignored and
 * nothing is swapped.
 */
#include "engine/platform/game_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu_object.h"

namespace vantor {

namespace {

constexpr const char* kTitle = "Vantor";
constexpr glm::ivec2 kMinimumSize{135, 240};

// Scancodes name places on the keyboard, so the layout does not matter. Two of them may share a
// Key, as both Return keys do.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

// The function keys go by their distance from F1, so Key must list F1 to F12 in a row:
// SDL_SCANCODE_F5 is 4 past F1 and gives Key::F1 + 4. Codes not in the table give Key::None, which
// HandleKey drops.
Key ToKey(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

// SDL keeps only its latest error, so call this before anything else that uses SDL.
[[noreturn]] void FailWithSdlError(const std::string& problem) {
  throw DisplayError(problem + " (" + SDL_GetError() + ")");
}

void StartVideo(bool isOffscreen) {
  // Otherwise SDL makes up mouse events from touches, and a finger would reach Input twice,
  // through HandleFinger and HandleMouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also counts as a press in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Platform takes the signals that end the game, since SDL's quit event is lost when its queue
  // is full.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority beats a driver named in the SDL_VIDEODRIVER environment variable.
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  const std::string noDisplay = "Vantor needs a display, but none can be opened";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError(noDisplay);
  // Left to itself, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool isInvisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  // An invisible driver is accepted only when the hint or the environment asked for one; the
  // offscreen mode has set the hint itself above.
  if (isInvisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw DisplayError(noDisplay);
}

// Under the leak checker only. The graphics driver, and the EGL or GLX library that loaded it, are
// unloaded with the display, and what they still hold would then be reported as lost, with no name
// to tell it from ours; loaded, they hold it.
void KeepGraphicsDriverLoaded() {
#if __has_feature(address_sanitizer)
  // The names are gathered first, so that dlopen is not called in the middle of the loader's own
  // walk.
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.find("/dri/") != std::string_view::npos ||
            path.find("/libEGL") != std::string_view::npos ||
            path.find("/libGLX") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        }
        // Anything but 0 would end the walk at this library.
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) {
    // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then keeps it loaded until
    // the process ends, so the handle is not needed.
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

// Looks for a known name anywhere in the text, with case counting: "llvmpipe (256 bits)" matches,
// an empty name does not.
bool IsSoftwareRenderer(std::string_view name) {
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
      [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

}  // namespace

// Needs no GameWindow, since the box has no parent window. With an invisible driver nobody could
// see or dismiss it, so nothing is shown.
void GameWindow::Tell(const std::string& message) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    return;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The box is as wide as its longest line, and the window as narrow as a phone.
  constexpr size_t kLineCharacters = 44;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle,
                           WrapAtSpaces(message, kLineCharacters).c_str(), nullptr);
}

GameWindow::GameWindow(const EngineOptions& options)
    : _isOffscreen(options.video == VideoMode::Offscreen) {
  // The destructor does not run when a constructor throws, so a half-finished Open is undone here.
  try {
    Open(options.windowSize);
  } catch (const DisplayError&) {
    Close();
    throw;
  }
  DescribeGraphics();
  ReadSize();
}

GameWindow::~GameWindow() { Close(); }

Bitmap GameWindow::Capture() const {
  const glm::ivec2 corner(Screen::Current().Picture().position);
  const glm::ivec2 size(Screen::Current().Size());
  Bitmap bitmap(size);
  // Four bytes a pixel keep each row a multiple of 4, which is OpenGL's default row alignment, so
  // no padding comes between rows.
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

  // OpenGL gives the bottom row first.
  bitmap.FlipRows();
  // Drawing may leave any alpha in the frame, which would make the image see-through.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void GameWindow::Finish() const { glFinish(); }

void GameWindow::ReadEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void GameWindow::EndFrame() {
  // Without a drawn frame the captures stay in the list until there is one.
  if (!std::exchange(_hasDrawn, false)) return;
  // This comes before the swap, after which the back buffer's contents are undefined. The list is
  // emptied first, so that a capture requested by a callback waits for the next frame instead of
  // changing the list under the loop.
  for (const auto& capture : std::exchange(_captures, {})) {
    Guarded([&] {
      WriteWholeFile(capture.file, Capture().EncodePng());
      if (capture.written) capture.written();
    });
  }
  // Offscreen no swap holds the game back, and frames waiting to be drawn would pile up in memory.
  _isOffscreen ? glFinish() : SDL_GL_SwapWindow(_window);
}

void GameWindow::Open(glm::ivec2 size) {
  StartVideo(_isOffscreen);

  // The attributes must be set before the window is made, since they choose its pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window the context stays null, so one check covers both failures and SDL's error is
  // still that of the call that failed.
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) FailWithSdlError("Vantor needs OpenGL ES 3.0, which this display does not offer");
  // Only now, with a context made, is the driver loaded and can be found.
  KeepGraphicsDriverLoaded();
  if (_isOffscreen) return;

  SDL_SetWindowMinimumSize(_window, kMinimumSize.x, kMinimumSize.y);
  // Against tearing. Where there is no such thing, the frame loop keeps the beat alone.
  SDL_GL_SetSwapInterval(1);
}

// Also serves an Open that stopped halfway, hence the checks. The context goes before its window,
// and SDL itself last.
void GameWindow::Close() {
  GpuObject::ForgetAll();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

// OpenGL ES does not tell how much memory the device has.
void GameWindow::DescribeGraphics() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  SystemInfo& info = Platform::Current().Info();
  info.graphicsDevice = name ? name : "";
  // A device without a name counts as hardware and gets tier 3.
  info.graphicsTier = IsSoftwareRenderer(info.graphicsDevice) ? 1 : 3;
}

void GameWindow::ReadSize() const {
  glm::ivec2 size;
  // In pixels, which on a dense display are more than the window's units: a window of 400 by 800
  // at double density gives 800 by 1600.
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  Screen::Current().SetWindowSize(size);
}

void GameWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Platform::Current().Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return Platform::Current().SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return Platform::Current().SetPaused(false);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouse(event);
    case SDL_MOUSEWHEEL:
      return Input::Current().FeedWheel(event.wheel.preciseY);
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return Input::Current().FeedText(event.text.text);
  }
}

void GameWindow::HandleWindowEvent(int kind) {
  // The size stays as the constructor read it, and neither focus nor pausing follows the hidden
  // window.
  if (_isOffscreen) return;
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return ReadSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Platform::Current().SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Of the three kinds only minimizing pauses; the other two resume.
      return Platform::Current().SetPaused(kind == SDL_WINDOWEVENT_MINIMIZED);
  }
}

void GameWindow::HandleMouse(const SDL_Event& event) {
  Input& input = Input::Current();
  if (event.type == SDL_MOUSEMOTION) {
    return input.FeedMove(MouseToPicture(event.motion.x, event.motion.y));
  }
  // Other buttons do nothing, while motion is fed whether or not a button is down.
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MouseToPicture(event.button.x, event.button.y);
  event.type == SDL_MOUSEBUTTONDOWN ? input.FeedPress(position) : input.FeedRelease(position);
}

void GameWindow::HandleFinger(const SDL_Event& event) {
  // A touchpad reports fingers too, but it also moves the mouse.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input& input = Input::Current();
  const Vec2 position = ToPicture({event.tfinger.x, event.tfinger.y});
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id is never negative, and a
  // finger keeps the same one from press to release.
  const auto id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
  if (event.type == SDL_FINGERMOTION) return input.FeedMove(position, id);
  event.type == SDL_FINGERDOWN ? input.FeedPress(position, id) : input.FeedRelease(position, id);
}

void GameWindow::HandleKey(const SDL_Event& event) {
  const Key key = ToKey(event.key.keysym.scancode);
  // A held key gives one press and one release, without the repeats. Typed text comes separately,
  // through SDL_TEXTINPUT.
  if (key == Key::None || event.key.repeat) return;
  Input::Current().FeedKey(key, event.type == SDL_KEYDOWN);
}

// Takes a fraction of the window from its top left corner: (0.5, 0.25) of 800 by 1600 pixels is
// the pixel (400, 400), which Screen then turns into a place in the picture.
Vec2 GameWindow::ToPicture(Vec2 fraction) {
  const Screen& screen = Screen::Current();
  return screen.ToPicture(fraction * Vec2(screen.WindowSize()));
}

// On a dense display the mouse counts in larger units than pixels.
Vec2 GameWindow::MouseToPicture(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  // Both are in window units, so the density cancels out: x = 100 in a window 400 wide is 0.25, or
  // pixel 200 of 800. The lower bound of 1 avoids dividing by zero.
  return ToPicture(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

}  // namespace vantor
