/*
 * Plays levels of the running game through TestDriver, giving it an outlook limited to what the
 * screen shows. An attempt seeds the random draws, resets the level, waits on the menu for a
 * seeded time and then drives. Attempts run on whichever level is current, so EnterLevel comes
 * first when another is wanted.
 */
#include "support/app/fair_driver.h"

#include "data/levels/data_levels.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/saves/data_service.h"
#include "support/app/game_harness.h"
#include "support/road/screen_outlook.h"

namespace vantor {

namespace {

// In seconds on the menu before the start.
constexpr float kLeastWait = 0.5f;
constexpr float kMostWait = 4.5f;
constexpr float kMostSeconds = 120;

}  // namespace

FairDriver::FairDriver(GameHarness& game)
    : TestDriver(game.App().Player(), game.App().Levels(), game.Data(), game.App().GameLoop(),
                 {.reactionDelay = kReaction}),
      _game(game),
      _sight(ScreenSight::OfTheDrawnInterface(Camera::Main())) {}

void FairDriver::EnterLevel(int number) {
  // Taken before the change, so that the wait below can tell the old level from the new one.
  const Ref<LevelVantor> leaving = _game.App().Levels().Level();
  const bool isNew = _game.Data().Levels()->Current() != number - 1;
  if (isNew) _game.App().Levels().ForceToChangeLevel(number - 1);
  // If the level is already current, nothing will replace it, and waiting for a different one
  // would run out of time. An empty reference lets the present level count.
  WaitUntilReady(isNew ? leaving : Ref<LevelVantor>());
  // As the curtain between levels does, once it has closed.
  _game.Windows().RequestBanner();
}

void FairDriver::StartAfresh(uint64_t seed) {
  // Seeded before the restart, so that draws made during the reset follow the seed too.
  Random::Global().Seed(seed);
  LevelsService& levels = _game.App().Levels();
  _game.App().Player().Restart(levels.Level());
  levels.ResetLevel(false);
  _game.Windows().OnRequestPage(Page::Base);
  WaitUntilReady({});
  // A generator of its own picks the wait, so this draw takes nothing from the global sequence.
  _game.Engine().RunSeconds(Random(seed).Range(kLeastWait, kMostWait));
  _game.Windows().OnToBattle();
}

bool FairDriver::WinsAttempt(int attempt, int seeds) {
  const int64_t level = _game.Data().Levels()->Current();
  // Set 2, level index 13 and attempt 7 give seed 21307. Seeds stay distinct while attempts and
  // level indexes are below 100.
  StartAfresh(seeds * 10000 + level * 100 + attempt);
  return Drive(_game.Engine(), kMostSeconds) == Outcome::Won;
}

int FairDriver::AttemptsToWin(int most, int seeds) {
  // The count rises only after a loss. With a most of 0 nothing is driven and 1 comes back.
  int attempt = 1;
  while (attempt <= most && !WinsAttempt(attempt, seeds)) ++attempt;
  return attempt;
}

std::unique_ptr<Outlook> FairDriver::LookAt(const LevelVantor& level) {
  return std::make_unique<ScreenOutlook>(level, _sight);
}

void FairDriver::WaitUntilReady(const Ref<LevelVantor>& leaving) {
  LevelsService& levels = _game.App().Levels();
  PlayerService& player = _game.App().Player();
  _game.WaitUntil("the level", [&] {
    // The order matters: the player is dereferenced only once it is reported ready.
    return levels.Level() && levels.Level() != leaving && player.IsPlayerReady() &&
           player.Player()->CanMove();
  });
}

}  // namespace vantor
