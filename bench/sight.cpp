// Surveys every level for how long a driver at top speed sees the danger ahead, past the interface,
// before it is too late to stop: with the car that a player starts with, and with the fastest car
// there is, fully upgraded.

#include "data/cars/data_unit_vantor.h"
#include "road/player/player_service.h"
#include "samples.h"
#include "support/app/clear_view.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

void ReportLeast(const std::string& name, const Braking& braking, const LeastClearView& least) {
  Report((name + "_s").c_str(), least.view.seconds);
  Report((name + "_level").c_str(), least.level);
  Report((name + "_m").c_str(), least.view.distance);
  Report((name + "_crossing").c_str(), least.view.isCrossing);
  Report((name + "_speed").c_str(), braking.speed);
  Report((name + "_braking_m").c_str(), braking.distance);
}

}  // namespace
}  // namespace vantor

int main() {
  using namespace vantor;
  GameHarness game;

  const Braking starter = MeasureBraking(game);
  ReportLeast("clear_view", starter, SurveyEveryLevel(game, starter));

  const auto fastestCar = FastestCar(game);
  fastestCar->SetMaxGrade();
  game.App().Player().UnitSelected(fastestCar);
  const Braking fastest = MeasureBraking(game);
  ReportLeast("clear_view_fastest", fastest, SurveyEveryLevel(game, fastest));
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
