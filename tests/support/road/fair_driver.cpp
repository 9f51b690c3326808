/*
 * Drives the loaded level through the TestDriver base with a fixed reaction delay, giving it a
 * ScreenOutlook built on this driver's own sight. Each attempt restarts the road on its own seed,
 * and the repeated form counts attempts up until one is won.
 */
#include "support/road/fair_driver.h"

#include "data/levels/data_levels.h"
#include "road/camera/gameplay_camera_service.h"
#include "services/saves/data_service.h"
#include "support/road/race_interface.h"
#include "support/road/road_harness.h"
#include "support/road/screen_outlook.h"

namespace vantor {

namespace {

ScreenSight PastTheRaceInterface(RoadHarness& road, EngineHarness& engine) {
  ShowRaceInterface(road.Data());
  engine.RunFrames();
  return ScreenSight(road.Camera().GameplayCamera());
}

}  // namespace

FairDriver::FairDriver(PlayerService& player, LevelsService& levels, DataService& data,
                       GameLoopService& gameLoop, ScreenSight sight)
    : TestDriver(player, levels, data, gameLoop, {.reactionDelay = kReaction}),
      _sight(std::move(sight)) {}

// The helper runs as an argument, so the interface is shown before the base class is constructed.
FairDriver::FairDriver(RoadHarness& road, EngineHarness& engine)
    : FairDriver(road.Services().player, road.Levels(), road.Data(), road.GameLoop(),
                 PastTheRaceInterface(road, engine)) {}

bool FairDriver::WinsAttempt(RoadHarness& road, EngineHarness& engine, int attempt, int seeds) {
  constexpr float kMostSeconds = 120;
  const int64_t level = road.Data().Levels()->Current();
  // Set 1, level 12, attempt 3 gives 11203; seeds stay distinct while level and attempt are below
  // 100.
  road.StartAfresh(seeds * 10000 + level * 100 + attempt);
  return Drive(engine, kMostSeconds) == Outcome::Won;
}

int FairDriver::AttemptsToWin(RoadHarness& road, EngineHarness& engine, int most, int seeds) {
  int attempt = 1;
  while (attempt <= most && !WinsAttempt(road, engine, attempt, seeds)) ++attempt;
  return attempt;
}

std::unique_ptr<Outlook> FairDriver::LookAt(const LevelVantor& level) {
  return std::make_unique<ScreenOutlook>(level, _sight);
}

}  // namespace vantor
