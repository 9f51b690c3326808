#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace vantor {

// A new empty folder that is removed with its contents afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Whole files. Writing makes the folders; a missing file reads as empty.
void WriteTestFile(const std::filesystem::path& path, std::string_view text);
std::string ReadTestFile(const std::filesystem::path& path);

// For what another thread or process does: looks at the condition every millisecond of real time,
// running `meanwhile` between looks. False when it has not come true within the seconds.
[[nodiscard]] bool WaitInRealTime(const std::function<bool()>& condition, double seconds,
                                  const std::function<void()>& meanwhile = {});

// Runs the engine's own frame loop, on the real clock, until something quits it. A loop that is
// still going after the seconds ends the test's process as failed, since whatever should have quit
// it may be what is broken.
void RunFrameLoop(double seconds);

// Collects the log for as long as it lives.
class LogRecorder {
 public:
  LogRecorder();

  // How many lines of any level contain the text.
  int Count(std::string_view text) const;
  std::vector<std::string> Lines(LogLevel level) const;
  // Errors and exceptions.
  std::vector<std::string> Errors() const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> _lines;
  Subscription _subscription;
};

struct HarnessOptions {
  VideoMode video = VideoMode::None;
  SoundMode sound = SoundMode::None;
  glm::ivec2 windowSize = {540, 960};
  uint64_t seed = 1;
};

// The real engine on a set clock, with the baked content and temporary data and config folders.
// Declare it before anything that uses the engine.
class EngineHarness {
 public:
  static constexpr float kFrame = 1.0f / 60;
  // 2026-01-15 12:00:00 UTC.
  static constexpr double kStartDate = 1768478400;

  explicit EngineHarness(const HarnessOptions& options = {});
  ~EngineHarness();

  // Ends the engine and starts another on the same folders, at the date reached.
  void Relaunch();

  void RunFrames(int count = 1, float frameSeconds = kFrame);
  void RunSeconds(float seconds);
  // False when the condition does not come true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

  // Each runs the frames it takes. Positions are pixels of the picture, from its lower left.
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void PressKey(Key key);

  // Adds "<path>.json" to the content, or hides the shipped file. Call before its first load.
  void WriteContent(std::string_view path, std::string_view json);
  // Instantiates a template written in place.
  Ref<Node> Spawn(std::string_view json, const Ref<Node>& parent = {});

  std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }
  std::filesystem::path ConfigFolder() const { return _folder.Path() / "config"; }
  std::filesystem::path ContentFolder() const { return _folder.Path() / "content"; }
  LogRecorder& Logged() { return _log; }
  // What the fault that ended the game (Engine::Fail) says; empty while it goes on.
  std::string Fault() const;

 private:
  void Launch(double date);

  HarnessOptions _options;
  TemporaryFolder _folder;
  LogRecorder _log;
  int _spawned = 0;
  std::unique_ptr<Engine> _engine;
};

}  // namespace vantor
