/*
 * Runs a game that can be stopped and booted again within one process, and turns its logged errors
 * into counted faults. `ShutDown` writes the state out and `Boot` reads it back, so they belong in
 * that order. `TakeErrors` empties the log, so each call judges only what was logged since the
 * last.
 */
#include "soak/soak_game.h"

#include <fmt/core.h>

#include "engine/core/task.h"
#include "engine/platform/platform.h"

namespace vantor {

namespace {

// What the game is meant to log when a stand-in fails.
constexpr std::string_view kStandInFailures[] = {"CAN'T SEND", "Could not resolve all",
                                                 "Activated without user profile id",
                                                 UserConsentManager::kLogPrefix};

}  // namespace

SoakGame::SoakGame(uint64_t seed, VideoMode video)
    : GameHarness(Start::Stopped, {.video = video, .seed = seed}), _seed(seed) {
  Log::SetPrintLevel(LogLevel::Exception);
}

SoakGame::~SoakGame() {
  Quit();
  Engine().Logged().Clear();
}

void SoakGame::ShutDown() {
  Quit();
  Scene::Current().DestroyAll();
  Scheduler::Clear();
  // Saved last, so that preferences changed while the game quits and its scene is destroyed are
  // written too.
  Platform::Current().Preferences().Save();
}

void SoakGame::Boot() {
  Platform& platform = Platform::Current();
  // Rebuilt in place, so references to the preferences stay good while their contents come from
  // the file again.
  std::destroy_at(&platform.Preferences());
  std::construct_at(&platform.Preferences(), platform.DataFolder() / "preferences.json");
  platform.SetDevelopmentBuild(false);
  Launch();
}

SoakGame::Files SoakGame::ReadSaves() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(Engine().DataFolder())) {
    if (entry.path().extension() != ".json") continue;
    files[entry.path().filename()] = ReadTestFile(entry.path());
  }
  return files;
}

void SoakGame::Fault(const std::string& what) {
  ++_faults;
  // A fault repeated in a row is counted each time but printed once.
  if (what == std::exchange(_lastFault, what)) return;
  fmt::print(stderr, "Fault with seed {}: {:.300}\n", _seed, what);
}

void SoakGame::TakeErrors(std::initializer_list<std::string_view> expected) {
  LogRecorder& log = Engine().Logged();
  for (const std::string& error : log.Errors()) {
    const auto isMentioned = [&](std::string_view text) { return error.find(text) != error.npos; };
    if (std::ranges::any_of(kStandInFailures, isMentioned)) continue;
    if (std::ranges::none_of(expected, isMentioned)) Fault(error);
  }
  log.Clear();
}

}  // namespace vantor
