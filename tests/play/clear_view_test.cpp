#include "support/app/clear_view.h"

#include <gtest/gtest.h>

#include "data/cars/data_unit_vantor.h"
#include "road/player/player_service.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

// Past the interface and the banner, the road's traffic and whatever can cross it are in view for
// this long at top speed before the car must brake, on every level.
TEST(ClearView, EveryLevelShowsTheDangerAheadInTimeToStop) {
  GameHarness game;
  const Braking starter = MeasureBraking(game);
  const LeastClearView starterView = SurveyEveryLevel(game, starter);
  EXPECT_GE(starterView.view.seconds, 2.5f)
      << "level " << starterView.level << " at " << starterView.view.distance << " m";

  const auto fastestCar = FastestCar(game);
  fastestCar->SetMaxGrade();
  game.App().Player().UnitSelected(fastestCar);
  const Braking fastest = MeasureBraking(game);
  EXPECT_GT(fastest.speed, starter.speed);
  const LeastClearView fastestView = SurveyEveryLevel(game, fastest);
  EXPECT_GE(fastestView.view.seconds, 2.0f)
      << "level " << fastestView.level << " at " << fastestView.view.distance << " m";
}

}  // namespace
}  // namespace vantor
