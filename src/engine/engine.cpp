/*
 * Builds the engine's systems and drives them frame by frame. Run measures the time since the last
 * frame and hands it to RunFrame, which takes the fixed steps, updates, waiting tasks, layout and
 * drawing in a set order; RunSystems calls one hook on the systems in the order they were added. A
 * failure passed to Fail is kept while the platform is told to quit, and Run throws it once its
 * loop has ended.
 */
#include "engine/engine.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas_system.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/game_window.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/process.h"
#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"

namespace vantor {

namespace {

constexpr double kPausedPollSeconds = 0.05;

}  // namespace

std::vector<std::filesystem::path> Engine::ContentFolders(const EngineOptions& options) {
  auto folders = options.extraContent;
  folders.push_back(Process::ProgramFolder() / "content");
  return folders;
}

template <class T, class... Args>
T& Engine::AddSystem(Args&&... arguments) {
  _systems.push_back(std::make_unique<T>(std::forward<Args>(arguments)...));
  // The reference outlives later additions, since growing the vector moves the pointers and not
  // the systems.
  return static_cast<T&>(*_systems.back());
}

Engine::Engine(const EngineOptions& options)
    : _canDraw(options.video != VideoMode::None),
      _isDrawing(_canDraw),
      _screen(std::make_unique<Screen>(options.windowSize)),
      _input(std::make_unique<Input>()),
      _content(std::make_unique<Content>(ContentFolders(options))),
      _scene(std::make_unique<Scene>()) {
  Time::Reset();
  if (options.date) Time::SetClock(*options.date);
  // Comes after the clock is set, so without a seed, two runs given the same date start from the
  // same random numbers.
  Random::Global().Seed(options.seed.value_or(std::bit_cast<uint64_t>(Time::UnixNow())));

  // Each hook runs in this order.
  AddSystem<Platform>(options);
  if (_canDraw) AddSystem<GameWindow>(options);
  AddSystem<RenderSystem>();
  AddSystem<Physics>();
  AddSystem<AnimationSystem>();
  AddSystem<CanvasSystem>();
  AddSystem<AudioSystem>(options.sound);
}

// Nodes and assets hand their resources back to the systems, so those go last.
Engine::~Engine() {
  _scene->DestroyAll();
  Scheduler::Clear();
  _scene.reset();
  _content.reset();
  while (!_systems.empty()) _systems.pop_back();
}

void Engine::Run() {
  const Platform& platform = Platform::Current();
  double lastFrame = _clock.now();
  double nextFrame = lastFrame;
  std::optional<double> lastDrawn;
  while (!platform.IsQuitting()) {
    if (platform.IsPaused() && !platform.RunsInBackground()) {
      _clock.sleep(kPausedPollSeconds);
      RunSystems(&System::ReadEvents);
      // Keeps the time spent paused out of the next frame's duration.
      lastFrame = _clock.now();
      continue;
    }

    const double now = _clock.now();
    // A hurried loop runs frames without sleeping but draws no more often than the target rate.
    // The division is reached only while rushing, which requires a rate above zero.
    _isDrawingDue = !IsRushing(now) || !lastDrawn || now - *lastDrawn >= 1.0 / _targetFrameRate;
    if (_isDrawingDue) lastDrawn = now;
    RunFrame(static_cast<float>(now - std::exchange(lastFrame, now)));
    _isDrawingDue = true;
    const double finished = _clock.now();
    if (_targetFrameRate <= 0 || IsRushing(finished)) continue;

    // Keeps to the beat, but does not hurry to make up for a slow frame.
    nextFrame = std::max(nextFrame + 1.0 / _targetFrameRate, finished);
    // At 50 frames a second, with the last beat at 1.000, a frame finished at 1.008 sleeps 0.012
    // s. One finished at 1.050 does not sleep, and the beat goes on from there.
    _clock.sleep(nextFrame - finished);
  }
  if (_error) std::rethrow_exception(_error);
}

void Engine::Fail(std::exception_ptr error) {
  // The first error is the one reported; later ones are dropped.
  if (!_error) _error = std::move(error);
  Platform::Current().Quit();
}

Task<> Vital(Task<> task) {
  try {
    co_await task;
  } catch (const TaskCancelled&) {
    throw;
  } catch (...) {
    if (!Engine::Exists()) throw;
    // The error stops here, so whoever awaits this task resumes as if it had succeeded, while Run
    // ends at its next check.
    Engine::Current().Fail(std::current_exception());
  }
}

bool Engine::IsRushing(double now) const {
  // The hurry lapses after the limit even if nobody turns it off.
  return _targetFrameRate > 0 && _isHurried && now - _hurriedSince < kMostHurriedSeconds;
}

void Engine::SetHurried(bool isHurried) {
  // Only the change from off to on starts the limit, so repeated calls with true do not extend it.
  if (isHurried && !_isHurried) _hurriedSince = _clock.now();
  _isHurried = isHurried;
}

void Engine::RunFrame(float elapsed) {
  Time::BeginFrame(elapsed);
  RunSystems(&System::ReadEvents);
  _input->BeginFrame();
  RunSystems(&System::BeginFrame);

  // May run no step or several. Frames of 1/60 s take none in the first and one in the second,
  // leaving 0.0133 s over.
  while (Time::BeginFixedStep()) {
    RunSystems(&System::BeforeFixedUpdate);
    _scene->FixedUpdate();
    RunSystems(&System::AfterFixedUpdate);
    Time::EndFixedStep();
  }

  RunSystems(&System::BeforeUpdate);
  _scene->Update();
  Scheduler::Resume(WaitPhase::Update);
  RunSystems(&System::Animate);
  _scene->LateUpdate();
  RunSystems(&System::Layout);
  // A frame that is not drawn still resumes the tasks waiting for its end and runs the EndFrame
  // hooks.
  if (_isDrawing && _isDrawingDue) RunSystems(&System::Draw);

  Scheduler::Resume(WaitPhase::EndOfFrame);
  _scene->DestroyDue();
  RunSystems(&System::EndFrame);
}

void Engine::RunSystems(void (System::*hook)()) {
  for (const auto& system : _systems) Guarded([&] { (*system.*hook)(); });
}

}  // namespace vantor
