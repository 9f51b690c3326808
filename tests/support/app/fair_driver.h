#pragma once

#include "support/road/screen_sight.h"
#include "support/road/test_driver.h"

namespace vantor {

class GameHarness;

// Plays the whole game as a person would: from what the screen shows, 0.3 s after it shows it. It
// knows its own car and road, but of the traffic only what it has seen, and nothing of where more
// comes from; and it sees nothing where the interface, as drawn in each frame, lies over the road.
class FairDriver : public TestDriver {
 public:
  static constexpr float kReaction = 0.3f;

  // The game must have video. From now on its frames draw the interface alone.
  explicit FairDriver(GameHarness& game);

  ScreenSight& Sight() { return _sight; }

  // By the number that the player sees, with the banner that the level shows.
  void EnterLevel(int number);
  // From the menu, as a restart leaves it: lets the traffic run for a while that the seed decides,
  // as it does while a player looks at the menu, and starts. Every draw follows the seed.
  void StartAfresh(uint64_t seed);
  // Drives the current level from the start once, on the seed of that attempt in that set of seeds.
  // The tests drive set 0; others are for the benchmark, so that it meets seeds no test was made
  // on.
  bool WinsAttempt(int attempt, int seeds = 0);
  // Drives the current level until it is won. Gives the number of the winning attempt, or one more
  // than the most.
  int AttemptsToWin(int most, int seeds = 0);

 protected:
  std::unique_ptr<Outlook> LookAt(const LevelVantor& level) override;

 private:
  void WaitUntilReady(const Ref<LevelVantor>& leaving);

  GameHarness& _game;
  ScreenSight _sight;
};

}  // namespace vantor
