// Surveys every level for how long a driver sees the vehicle that would meet the car, past the
// interface, before it is too late to stop for it or to set off ahead of it: with the car that a
// player starts with, and with the fastest car there is, fully upgraded. Each level's least goes to
// the error stream.

#include <fmt/format.h>

#include "data/cars/data_unit_vantor.h"
#include "road/player/player_service.h"
#include "samples.h"
#include "support/app/clear_view.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

void ReportLeast(const std::string& name, const Braking& braking,
                 const std::vector<ClearViewSurvey::Views>& levels) {
  for (int level = 0; level < std::ssize(levels); ++level) {
    const ClearViewSurvey::Views& views = levels[level];
    std::vector<ClearView> shown = {views.driving, views.standing};
    // A level without a railway leaves its railway's view nowhere.
    if (views.railway.distance > 0) shown.push_back(views.railway);
    for (const ClearView& view : shown) {
      fmt::print(stderr, "{} level {}: {:.2f} s at {:.0f} m{}{}{}\n", name, level + 1, view.seconds,
                 view.distance, view.isCrossing ? ", crossing" : "",
                 view.isFromStop ? ", standing" : "", view.isRailway ? ", railway" : "");
    }
  }
  const LeastClearView least = Least(levels);
  Report((name + "_s").c_str(), least.view.seconds);
  Report((name + "_level").c_str(), least.level);
  Report((name + "_m").c_str(), least.view.distance);
  Report((name + "_crossing").c_str(), least.view.isCrossing);
  Report((name + "_standing").c_str(), least.view.isFromStop);
  // Of a car that drives up to the danger, leaving out one that stands and sets off again.
  const LeastClearView driving = LeastDriving(levels);
  Report((name + "_driving_s").c_str(), driving.view.seconds);
  Report((name + "_driving_level").c_str(), driving.level);
  Report((name + "_driving_m").c_str(), driving.view.distance);
  // Of the arms of railways' barriers alone.
  const LeastClearView railway = LeastRailway(levels);
  Report((name + "_railway_s").c_str(), railway.view.seconds);
  Report((name + "_railway_level").c_str(), railway.level);
  Report((name + "_railway_m").c_str(), railway.view.distance);
  Report((name + "_speed").c_str(), braking.speed);
  Report((name + "_braking_m").c_str(), braking.distance);
}

}  // namespace
}  // namespace vantor

int main() {
  using namespace vantor;
  GameHarness game;

  const Braking starter = MeasureBraking(game);
  ReportLeast("threat_view", starter, SurveyEveryLevel(game, starter));

  const auto fastestCar = FastestCar(game);
  fastestCar->SetMaxGrade();
  game.App().Player().UnitSelected(fastestCar);
  const Braking fastest = MeasureBraking(game);
  ReportLeast("threat_view_fastest", fastest, SurveyEveryLevel(game, fastest));
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
