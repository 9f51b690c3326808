#pragma once

#include "support/road/screen_sight.h"
#include "support/road/test_driver.h"

namespace vantor {

class RoadHarness;

// Plays as a person would: from what the screen shows, 0.3 s after it shows it. It knows its own
// car and road, but of the traffic only what it has seen, and nothing of where more comes from.
class FairDriver : public TestDriver {
 public:
  static constexpr float kReaction = 0.3f;

  FairDriver(PlayerService& player, LevelsService& levels, DataService& data,
             GameLoopService& gameLoop, ScreenSight sight);
  // Lays the race's display over the road's picture, and looks past it.
  FairDriver(RoadHarness& road, EngineHarness& engine);

  const ScreenSight& Sight() const { return _sight; }

  // Drives the loaded level from the start once, on the seed of that attempt in that set of seeds.
  // The tests drive set 0; others are for the benchmark, so that it meets seeds no test was made
  // on.
  bool WinsAttempt(RoadHarness& road, EngineHarness& engine, int attempt, int seeds = 0);
  // Drives the loaded level until it is won. Gives the number of the winning attempt, or one more
  // than the most.
  int AttemptsToWin(RoadHarness& road, EngineHarness& engine, int most, int seeds = 0);

 protected:
  std::unique_ptr<Outlook> LookAt(const LevelVantor& level) override;

 private:
  ScreenSight _sight;
};

}  // namespace vantor
