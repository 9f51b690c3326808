#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/task.h"
#include "engine/platform/system_clock.h"

namespace vantor {

class Content;
class Input;
class Scene;
class Screen;

enum class VideoMode { None, Offscreen, Window };
enum class SoundMode { None, Loopback, Device };

struct EngineOptions {
  VideoMode video = VideoMode::Window;
  SoundMode sound = SoundMode::Device;
  glm::ivec2 windowSize = {540, 960};

  // Searched before the baked content beside the program.
  std::vector<std::filesystem::path> extraContent = {};
  // Empty for the user's own folders.
  std::filesystem::path dataFolder = {};
  std::filesystem::path configFolder = {};

  // For repeatable runs: a date (Unix seconds) that only frames advance, and the draws' seed.
  std::optional<double> date = {};
  std::optional<uint64_t> seed = {};
};

// What the frame loop keeps its beat by, in seconds.
struct LoopClock {
  std::function<double()> now = SystemClock::Steady;
  std::function<void(double seconds)> sleep = SystemClock::Sleep;
};

// Owns the engine's parts and runs the frame: input, fixed steps, update, tasks, animation, late
// update, layout, drawing, end-of-frame waits, destruction.
class Engine : public EngineOwned<Engine> {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // Where its Content looks, in order.
  static std::vector<std::filesystem::path> ContentFolders(const EngineOptions& options);

  // Runs frames on the real clock until the program is asked to quit. Throws the error that Fail
  // was given.
  void Run();
  // Runs one frame as if that many seconds had passed.
  void RunFrame(float elapsed);

  // Zero or less for no limit.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  // While loading, frames follow each other at once rather than keep to the target rate, since a
  // wait that checks once a frame would otherwise cost a sixtieth of a second for nothing. They are
  // drawn no more often than the rate, since the rest would never be seen. After
  // kMostHurriedSeconds the loading waits on something else, and frames keep to the rate again.
  static constexpr double kMostHurriedSeconds = 2;
  bool IsHurried() const { return _isHurried; }
  void SetHurried(bool isHurried);

  // Ends the game after the current frame: for a fault that leaves it nothing to go on with, such
  // as content that cannot be played. The first error is kept.
  void Fail(std::exception_ptr error);
  const std::exception_ptr& Error() const { return _error; }

  // Lets a test run frames quickly between the ones it looks at.
  void SetDrawing(bool isDrawing) { _isDrawing = isDrawing && _canDraw; }
  // Lets a test run the frame loop on a clock that only it moves.
  void SetLoopClock(LoopClock clock) { _clock = std::move(clock); }

 private:
  template <class T, class... Args>
  T& AddSystem(Args&&... arguments);
  void RunSystems(void (System::*hook)());
  // Hurried, and not yet for too long.
  bool IsRushing(double now) const;

  LoopClock _clock;
  int _targetFrameRate = 60;
  bool _isHurried = false;
  double _hurriedSince = 0;
  bool _canDraw;
  bool _isDrawing;
  // False for a hurried frame that follows a drawn one too closely.
  bool _isDrawingDue = true;

  std::exception_ptr _error;

  std::unique_ptr<Screen> _screen;
  std::unique_ptr<Input> _input;
  std::vector<std::unique_ptr<System>> _systems;
  std::unique_ptr<Content> _content;
  std::unique_ptr<Scene> _scene;
};

// Runs a task that the game cannot go on without, such as a step of its start, so that an
// exception that ends it ends the game (Engine::Fail) rather than leave a wait on it unmet for
// good.
Task<> Vital(Task<> task);

}  // namespace vantor
