/*
 * Runs a real engine inside a test process, on temporary folders and a date that the test sets.
 * EngineHarness steps it by whole frames, and each input helper feeds the input and then runs
 * frames, so the game has had a chance to react when the call returns. RunUntil measures game time
 * in frames, while WaitInRealTime and RunFrameLoop go by the steady clock. LogRecorder gathers
 * messages through a subscription, from before the harness launches its first engine.
 */
#include "support/engine_harness.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/content/content.h"

namespace vantor {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // The six X at the end are what mkdtemp replaces in place, so the string must be writable and
  // holds the real path afterwards.
  std::string pattern = fs::temp_directory_path() / "vantor-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw InvalidOperationError("Cannot make " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code reports a failed removal there, where the other would throw
  // out of a destructor.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

void WriteTestFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed before the function returns, and
  // a reader may open it at once.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadTestFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

bool WaitInRealTime(const std::function<bool()>& condition, double seconds,
                    const std::function<void()>& meanwhile) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  // The condition is looked at before the deadline, so one that already holds gives true even with
  // zero seconds.
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    if (meanwhile) meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void RunFrameLoop(double seconds) {
  std::mutex mutex;
  std::condition_variable ended;
  bool hasEnded = false;
  // Run blocks the calling thread until the loop ends, so the time limit has to be kept by a
  // second one.
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    // The predicate makes the result depend on the flag, not on the wake-up: a notice sent before
    // this wait began is not lost, and a spurious one does not end it.
    if (ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return hasEnded; })) {
      return;
    }
    std::fprintf(stderr, "The frame loop was still running after %g s\n", seconds);
    std::fflush(stderr);
    // Ends the process without running destructors or exit handlers, as the main thread is still
    // inside Run; hence the explicit flush before it.
    std::_Exit(EXIT_FAILURE);
  });
  Engine::Current().Run();
  {
    const std::lock_guard lock(mutex);
    hasEnded = true;
  }
  ended.notify_one();
  watchdog.join();
}

LogRecorder::LogRecorder()
    : _subscription(Log::OnMessage().Add([this](LogLevel level, const std::string& message) {
        _lines.emplace_back(level, message);
      })) {}

int LogRecorder::Count(std::string_view text) const {
  // Counts lines, not occurrences: a line that holds the text twice adds one, and an empty text
  // matches every line.
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [text](const auto& line) {
    return line.second.find(text) != std::string::npos;
  }));
}

std::vector<std::string> LogRecorder::Lines(LogLevel level) const {
  std::vector<std::string> lines;
  for (const auto& [lineLevel, message] : _lines) {
    if (lineLevel == level) lines.push_back(message);
  }
  return lines;
}

std::vector<std::string> LogRecorder::Errors() const {
  // The result is grouped by level, errors before exceptions, and so may differ from the order in
  // which they were logged.
  std::vector<std::string> errors = Lines(LogLevel::Error);
  for (std::string& line : Lines(LogLevel::Exception)) errors.push_back(std::move(line));
  return errors;
}

EngineHarness::EngineHarness(const HarnessOptions& options) : _options(options) {
  Log::SetPrintLevel(LogLevel::Error);
  Launch(kStartDate);
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::Relaunch() {
  const double date = Time::UnixNow();
  // The old engine has to go first: Launch constructs the new one before assigning it, so without
  // this both would exist at once. The date is read above while the old engine is still there.
  _engine.reset();
  Launch(date);
}

void EngineHarness::RunFrames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) _engine->RunFrame(frameSeconds);
}

// Rounds to whole frames: 0.5 seconds is 30 frames, and less than half a frame runs none.
void EngineHarness::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool EngineHarness::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The condition is checked before every frame and once more after the last. With 10 seconds that
  // is up to 600 frames and 601 checks, and a condition that holds at the start runs no frame.
  for (int framesLeft = RoundToInt(maxSeconds / kFrame); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    RunFrames();
  }
  return true;
}

void EngineHarness::Press(Vec2 position) {
  Input::Current().FeedPress(position);
  RunFrames();
}

void EngineHarness::MoveTo(Vec2 position) {
  Input::Current().FeedMove(position);
  RunFrames();
}

void EngineHarness::Release() {
  Input::Current().FeedRelease(Input::Current().MousePosition());
  RunFrames();
}

void EngineHarness::Tap(Vec2 position) {
  Press(position);
  Release();
}

void EngineHarness::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1, as the press has already covered the start point, and ends exactly on the target.
  // With 10 frames the moves go to 0.1, 0.2 and so on up to 1 of the way, and the whole drag takes
  // 12 frames.
  for (int i = 1; i <= frames; ++i) {
    MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Release();
}

void EngineHarness::PressKey(Key key) {
  for (const bool isDown : {true, false}) {
    Input::Current().FeedKey(key, isDown);
    RunFrames();
  }
}

std::string EngineHarness::Fault() const {
  if (!_engine->Error()) return "";
  try {
    // An exception_ptr gives no access to its message, so it is thrown again to be caught by type.
    std::rethrow_exception(_engine->Error());
  } catch (const std::exception& error) {
    return error.what();
  }
}

void EngineHarness::WriteContent(std::string_view path, std::string_view json) {
  WriteTestFile(ContentFolder() / (std::string(path) + ".json"), json);
}

Ref<Node> EngineHarness::Spawn(std::string_view json, const Ref<Node>& parent) {
  // Each call gets a path of its own, "Spawned1", then "Spawned2", because a file has to be
  // written before the first load of its path.
  const std::string path = "Spawned" + std::to_string(++_spawned);
  WriteContent(path, json);
  return Instantiate(Content::LoadTemplate(path), {parent});
}

void EngineHarness::Launch(double date) {
  _engine = std::make_unique<Engine>(EngineOptions{.video = _options.video,
                                                   .sound = _options.sound,
                                                   .windowSize = _options.windowSize,
                                                   .extraContent = {ContentFolder()},
                                                   .dataFolder = DataFolder(),
                                                   .configFolder = ConfigFolder(),
                                                   .date = date,
                                                   .seed = _options.seed});
}

}  // namespace vantor
