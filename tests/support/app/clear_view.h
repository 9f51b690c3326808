#pragma once

#include <memory>
#include <vector>

#include "support/road/clear_view_survey.h"

namespace vantor {

class DataUnitVantor;
class GameHarness;

// The least warning over every level, and at which level (by the number that the player sees).
struct LeastClearView {
  ClearView view{ClearViewSurvey::kEnough};
  int level = 0;
};

// Of the game's cars, the one with the highest top speed once fully upgraded.
std::shared_ptr<DataUnitVantor> FastestCar(GameHarness& game);

// Drives the current car from the start of the first level, along its opening straight, until it
// has held its top speed for a moment, then lets go.
Braking MeasureBraking(GameHarness& game);

// Loads each level in turn, lays out the interface as it is during a run, with the banner where the
// level shows it, and surveys it for a car that brakes so. One view for each level, in order.
std::vector<ClearViewSurvey::Views> SurveyEveryLevel(GameHarness& game, const Braking& braking);
// Over every level: of both choices, of driving on alone, and of railways alone.
LeastClearView Least(const std::vector<ClearViewSurvey::Views>& levels);
LeastClearView LeastDriving(const std::vector<ClearViewSurvey::Views>& levels);
LeastClearView LeastRailway(const std::vector<ClearViewSurvey::Views>& levels);

}  // namespace vantor
