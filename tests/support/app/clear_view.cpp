/*
 * Measures how many seconds of clear view a driver has on the levels of the running game.
 * MeasureBraking supplies the braking figures that SurveyEveryLevel needs, and the functions at
 * the end reduce its list, one entry for each level, to the worst case. Levels count from 0 inside
 * and from 1 in results and messages. Entering a level changes the current level of the game
 * passed in and does not restore it.
 */
#include "support/app/clear_view.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "data/stats/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "road/camera/camera_config.h"
#include "road/camera/gameplay_camera.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/movers/vehicle_mover.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "support/app/game_harness.h"
#include "support/road/road_survey.h"

namespace vantor {

namespace {

constexpr Vec2 kFinger = {270, 480};

VehicleVantorPresenter& Player(GameHarness& game) { return *game.App().Player().Player(); }

// A level that cannot be loaded hands on to the next, whose figures must not count as its own.
void EnterLevel(GameHarness& game, int level) {
  game.App().Levels().ForceToChangeLevel(level);
  game.Engine().RunSeconds(2);
  const int64_t current = game.Data().Levels()->Current();
  if (current != level || !game.App().Levels().Level()) {
    // Both numbers go up by one for the reader: with index 4 asked for and index 5 loaded, the
    // message names levels 5 and 6.
    throw std::runtime_error(
        fmt::format("level {} could not be loaded; level {} came instead", level + 1, current + 1));
  }
  game.Windows().OnToBattle();
  game.Engine().RunSeconds(1);
}

float TopSpeed(const DataUnitVantor& car) {
  // A car needs at least one grade, as the last is found at the count less one.
  const auto& lastGrade = car.GetGrade(car.Reference()->GradeCount() - 1);
  return lastGrade->Settings()->Get(SettingName::Speed)->Current();
}

}  // namespace

std::shared_ptr<DataUnitVantor> FastestCar(GameHarness& game) {
  std::shared_ptr<DataUnitVantor> fastest;
  float most = 0;
  for (const auto& car : game.Data().Units()->Records()) {
    const float speed = TopSpeed(*car);
    // Car and speed are assigned together, so they stay a pair. The strict comparison keeps the
    // first of equally fast cars, and the result stays null when no car has a speed above 0.
    if (speed > most) std::tie(fastest, most) = std::tie(car, speed);
  }
  return fastest;
}

Braking MeasureBraking(GameHarness& game) {
  EnterLevel(game, 0);
  game.Engine().Press(kFinger);
  VehicleVantorPresenter& car = Player(game);
  // Throws if the car does not get there within the wait's default 10 seconds.
  game.WaitUntil("top speed", [&] { return car.Speed().Current() >= car.Speed().Max(); });
  game.Engine().RunSeconds(0.3f);

  // Speed and place are taken before the finger lifts, so that the distance below covers the whole
  // of the braking.
  const float speed = car.Mover().Magnitude();
  const Vec2 from = Flat(car.GetNode().Position());
  game.Engine().Release();
  game.WaitUntil("a stop", [&] { return car.Mover().Magnitude() < 0.05f; });
  // This is the straight line between the two places, which equals the road covered only while the
  // car does not turn.
  return {speed, glm::distance(from, Flat(car.GetNode().Position())), car.Acceleration()};
}

std::vector<ClearViewSurvey::Views> SurveyEveryLevel(GameHarness& game, const Braking& braking) {
  const auto config = Content::Load<CameraConfig>(StaticConfig::Path<CameraConfig>());
  GameplayCamera& rig = *Scene::Root().GetComponentInChildren<GameplayCamera>();
  std::vector<ClearViewSurvey::Views> views;
  for (int level = 0; level < std::ssize(game.Data().Levels()->Items()); ++level) {
    EnterLevel(game, level);
    // As the curtain between levels does, once it has closed.
    game.Windows().RequestBanner();
    game.Engine().RunSeconds(0.5f);

    // The sight and the car's footprint are taken anew on each level, after the banner has had
    // half a second of frames. The camera rig and its settings are found once, before the loop.
    const ScreenSight sight(Camera::Main());
    const Footprint car = RoadSurvey::FootprintOf(*Player(game).View());
    const ClearViewSurvey survey(sight, rig, config->Speed, config->Offset, braking,
                                 {car.halfLength, car.halfWidth});
    const LevelVantor& road = *game.App().Levels().Level();
    // The survey starts from the car's own place, found by locating its centre on the player's
    // way.
    views.push_back(survey.Survey(road, Track(*road.PlayerWay()).Locate(car.center)));
  }
  return views;
}

namespace {

template <class Pick>
LeastClearView LeastOf(const std::vector<ClearViewSurvey::Views>& levels, const Pick& pick) {
  // Starts from kEnough at level 0, so a result with level 0 means that no view was shorter than
  // kEnough.
  LeastClearView least;
  for (int level = 0; level < std::ssize(levels); ++level) {
    // The picks return by value; binding to a const reference keeps that copy alive for this pass
    // of the loop.
    const ClearView& view = pick(levels[level]);
    // A tie goes to the earlier level: views of 3, 2 and 2 seconds, all under kEnough, give 2
    // seconds at level 2.
    if (view.seconds < least.view.seconds) least = {view, level + 1};
  }
  return least;
}

}  // namespace

LeastClearView Least(const std::vector<ClearViewSurvey::Views>& levels) {
  return LeastOf(levels, [](const ClearViewSurvey::Views& views) { return views.Least(); });
}

LeastClearView LeastDriving(const std::vector<ClearViewSurvey::Views>& levels) {
  return LeastOf(levels, [](const ClearViewSurvey::Views& views) { return views.driving; });
}

LeastClearView LeastRailway(const std::vector<ClearViewSurvey::Views>& levels) {
  return LeastOf(levels, [](const ClearViewSurvey::Views& views) { return views.railway; });
}

}  // namespace vantor
