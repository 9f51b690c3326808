#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/app/game_harness.h"

namespace vantor {

// The game as a player gets it, without cheats, and the faults found in it. It starts stopped.
class SoakGame : public GameHarness {
 public:
  using Files = std::map<std::string, std::string>;

  explicit SoakGame(uint64_t seed, VideoMode video = VideoMode::None);
  ~SoakGame();

  // Ends the game and writes everything; reads the data folder afresh and launches. The engine and
  // its content stay, since loading them takes most of a launch.
  void ShutDown();
  void Boot();

  // The saves and preferences by file name.
  Files ReadSaves();

  void Fault(const std::string& what);
  // Each logged error or exception becomes a fault, unless it has one of these texts or tells of
  // a failing stand-in.
  void TakeErrors(std::initializer_list<std::string_view> expected = {});
  int Faults() const { return _faults; }

 private:
  uint64_t _seed;
  int _faults = 0;
  std::string _lastFault;
};

}  // namespace vantor
