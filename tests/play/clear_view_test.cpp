#include "support/app/clear_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "data/cars/data_unit_vantor.h"
#include "data/levels/data_level.h"
#include "data/levels/data_levels.h"
#include "data/levels/reference_level.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "road/camera/gameplay_camera.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/spawners/spawn_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "support/app/game_harness.h"
#include "support/road/road_survey.h"

namespace vantor {
namespace {

// Of each level, with the starter and with the fastest car, how long the danger that the car drives
// up to is in view today, past the interface and the banner, before the last moment to brake: the
// very car that would meet the player's at a crossing or a merge, or the lowered arm of a railway's
// barrier. These hold the levels where they are, so that no change shows a danger later.
constexpr std::array<std::array<float, 2>, 30> kShownToday = {
    {{6, 6},       {2.65, 2.65}, {2.1, 2.75}, {1.65, 1.95}, {2.1, 6},     {6, 6},
     {1.55, 2},    {2.65, 3.2},  {2.1, 3.05}, {1.7, 1.95},  {3.6, 2.75},  {2.05, 3},
     {1.65, 1.95}, {1.5, 2.3},   {1.9, 2.2},  {1.95, 1.65}, {1.55, 1.9},  {2.25, 3},
     {1.3, 1.8},   {1.2, 1.65},  {1.5, 2.05}, {1.7, 2},     {1.35, 2.85}, {1.9, 2.15},
     {3.9, 2.95},  {1.5, 1.95},  {1.9, 2.15}, {1.55, 2.05}, {1.45, 1.8},  {1.5, 1.95}}};
// What a person needs at the least: to see the arm of a railway's barrier come down, and a standing
// car to see the car that would hit it if it set off, for that long before it is too late.
constexpr float kRailwayLeast = 1;
constexpr float kStandingLeast = 0.5f;

TEST(ClearView, NoLevelShowsADangerLaterThanTodayOrThanAPersonNeeds) {
  GameHarness game;
  const Braking starter = MeasureBraking(game);
  EXPECT_GT(starter.acceleration, 0);
  const auto starterLevels = SurveyEveryLevel(game, starter);

  const auto fastestCar = FastestCar(game);
  fastestCar->SetMaxGrade();
  game.App().Player().UnitSelected(fastestCar);
  const Braking fastest = MeasureBraking(game);
  EXPECT_GT(fastest.speed, starter.speed);
  const auto fastestLevels = SurveyEveryLevel(game, fastest);

  ASSERT_EQ(starterLevels.size(), kShownToday.size());
  for (size_t level = 0; level < kShownToday.size(); ++level) {
    const ClearView& first = starterLevels[level].driving;
    const ClearView& best = fastestLevels[level].driving;
    EXPECT_GE(first.seconds, kShownToday[level][0] - 0.05f)
        << "level " << level + 1 << ", the starter, at " << first.distance << " m";
    EXPECT_GE(best.seconds, kShownToday[level][1] - 0.05f)
        << "level " << level + 1 << ", the fastest car, at " << best.distance << " m";
    for (const auto* views : {&starterLevels[level], &fastestLevels[level]}) {
      EXPECT_GE(views->railway.seconds, kRailwayLeast)
          << "level " << level + 1 << ", railway at " << views->railway.distance << " m";
      EXPECT_GE(views->standing.seconds, kStandingLeast)
          << "level " << level + 1 << ", standing at " << views->standing.distance << " m";
    }
  }
}

// The survey times the vehicle that would meet the car at a crossing; driven through, car and
// vehicle touch exactly when it says: a vehicle that clips the car's back as it leaves, or whose
// front the car's nose brushes, counts. Levels 2 and 23 have a square junction and a slanted one.
TEST(ClearView, TheVehicleThatWouldMeetTheCarIsTheOneThatTouchesItWhenBothDriveOn) {
  constexpr Vec2 kCar = RoadSurvey::kCarSize;
  constexpr float kSpeed = 15;
  constexpr float kLaneSpeed = 9;
  constexpr float kStep = 0.01f;
  // Crossings are found to the metre.
  constexpr float kSlack = 1.5f / kLaneSpeed;
  GameHarness game;
  for (const int level : {1, 22}) {
    game.App().Levels().ForceToChangeLevel(level);
    game.Engine().RunSeconds(2);
    const LevelVantor& road = *game.App().Levels().Level();
    const Footprint car = RoadSurvey::FootprintOf(*game.App().Player().Player()->View());
    const ScreenSight sight(Camera::Main());
    const ClearViewSurvey survey(sight, *Scene::Root().GetComponentInChildren<GameplayCamera>(), 1,
                                 0, {kSpeed, 10, 10}, {car.halfLength, car.halfWidth});
    Way& lane = *road.Spawners().front()->Way();
    const Track roadLine(*road.PlayerWay());
    const Track laneLine(lane);
    const auto crossings = survey.FindCrossings(*road.PlayerWay(), lane, kCar);
    ASSERT_FALSE(crossings.empty()) << "level " << level + 1;
    const ClearViewSurvey::Crossing& crossing = crossings.front();
    const float at = crossing.from - 20;
    const auto [earliest, latest] = ClearViewSurvey::MeetingTimes(crossing, at, kSpeed, kLaneSpeed);

    // Seconds until the vehicle reaches the middle of the crossing, and whether the two touch.
    for (float arrival = -1; arrival < latest + 1; arrival += 0.05f) {
      bool touches = false;
      for (float t = 0; t < latest + 2 && !touches; t += kStep) {
        const Footprint me = roadLine.At(at + kSpeed * t, car.halfLength, car.halfWidth);
        const float along = crossing.middle - kLaneSpeed * (arrival - t);
        touches = along >= 0 && me.Overlaps(laneLine.At(along, kCar.x, kCar.y));
      }
      const bool isMeeting = arrival >= earliest && arrival <= latest;
      if (arrival > earliest - kSlack && arrival < earliest + kSlack) continue;
      if (arrival > latest - kSlack && arrival < latest + kSlack) continue;
      EXPECT_EQ(touches, isMeeting)
          << "level " << level + 1 << ", the vehicle " << arrival << " s away, the survey's window "
          << earliest << " to " << latest << " s";
    }
  }
}

// A level that cannot be loaded hands the game on to the next; the survey must say so rather than
// report the next level's figures under its number.
TEST(ClearView, ALevelThatCannotBeLoadedFailsTheSurvey) {
  GameHarness game;
  const Braking starter = MeasureBraking(game);
  game.Data().Levels()->Records()[1]->Reference()->SetTemplatePath("Prefabs/Stages/missing");
  EXPECT_THROW(SurveyEveryLevel(game, starter), std::runtime_error);
  EXPECT_THAT(game.Engine().Logged().Errors(),
              testing::ElementsAre(testing::HasSubstr("names no template")));
  game.Engine().Logged().Clear();
}

}  // namespace
}  // namespace vantor
