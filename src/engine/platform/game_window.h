#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace vantor {

struct EngineOptions;

// There is no display, or it offers no OpenGL ES 3. The message is one line, fit for the player.
class DisplayError : public Exception {
 public:
  using Exception::Exception;
};

// The window, or a surface off screen, with its graphics context. It feeds Input and tells Platform
// of focus, pause and quit. An engine without video has none.
class GameWindow : public System, public EngineOwned<GameWindow> {
 public:
  // Throws DisplayError.
  explicit GameWindow(const EngineOptions& options);

  // Shows a message to the player in a box of its own, and waits until it is closed; without a
  // display, or off screen, does nothing. For what stops the game before its window opens.
  static void Tell(const std::string& message);
  ~GameWindow() override;

  // The picture as last drawn, without the bars around it. In a window on screen, that is there
  // only until the frame ends.
  Bitmap Capture() const;
  // Writes the next frame that is drawn as a PNG file, then calls written; a failure is logged
  // instead.
  void CaptureToFile(std::filesystem::path file, std::function<void()> written = {}) {
    _captures.push_back({std::move(file), std::move(written)});
  }

  // Waits until all that has been drawn is done, for measuring.
  void Finish() const;

  void ReadEvents() override;
  void Draw() override { _hasDrawn = true; }
  void EndFrame() override;

 private:
  void Open(glm::ivec2 size);
  void Close();
  void DescribeGraphics() const;
  void ReadSize() const;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  // From fractions of the window's size, whose origin is the upper left corner.
  static Vec2 ToPicture(Vec2 fraction);
  Vec2 MouseToPicture(int x, int y) const;

  bool _isOffscreen;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _hasDrawn = false;
  struct PendingCapture {
    std::filesystem::path file;
    std::function<void()> written;
  };
  std::vector<PendingCapture> _captures;
};

}  // namespace vantor
