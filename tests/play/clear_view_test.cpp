#include "support/app/clear_view.h"

#include <gtest/gtest.h>

#include "data/cars/data_unit_vantor.h"
#include "road/player/player_service.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

// Past the interface and the banner, the road's own traffic and the very car that would meet the
// player's at a crossing are in view for this long before the last moment to brake, on every level,
// at the speed that the car has there. A person wants 1.5 s: these hold the levels where they are
// until the crossings are mended.
TEST(ClearView, EveryLevelShowsTheDangerAheadBeforeTheLastMomentToBrake) {
  GameHarness game;
  const Braking starter = MeasureBraking(game);
  EXPECT_GT(starter.acceleration, 0);
  const LeastClearView starterView = LeastDriving(SurveyEveryLevel(game, starter));
  EXPECT_GE(starterView.view.seconds, 0.75f)
      << "level " << starterView.level << " at " << starterView.view.distance << " m";

  const auto fastestCar = FastestCar(game);
  fastestCar->SetMaxGrade();
  game.App().Player().UnitSelected(fastestCar);
  const Braking fastest = MeasureBraking(game);
  EXPECT_GT(fastest.speed, starter.speed);
  const LeastClearView fastestView = LeastDriving(SurveyEveryLevel(game, fastest));
  EXPECT_GE(fastestView.view.seconds, 1.35f)
      << "level " << fastestView.level << " at " << fastestView.view.distance << " m";
}

}  // namespace
}  // namespace vantor
