#include "soak/soak_game.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"

namespace vantor {

SoakGame::SoakGame(uint64_t seed, VideoMode video)
    : GameHarness(Start::Stopped, {.video = video, .seed = seed}), _seed(seed) {}

SoakGame::~SoakGame() {
  Quit();
  Engine().Logged().Clear();
}

void SoakGame::ShutDown() {
  Quit();
  Engine().Relaunch();
}

void SoakGame::Boot() {
  Engine().Relaunch();
  Platform::Current().SetDevelopmentBuild(false);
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
  fmt::print(stderr, "Fault with seed {}: {}\n", _seed, what);
}

void SoakGame::TakeErrors(std::string_view expected) {
  for (const std::string& error : Engine().Logged().Errors()) {
    if (expected.empty() || error.find(expected) == error.npos) Fault(error);
  }
  Engine().Logged().Clear();
}

}  // namespace vantor
