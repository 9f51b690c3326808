/*
 * Turns the distance that the car reports into steps of the saved score, and raises the best score
 * to it when the car crashes.
 */
#include "road/player/add_ons/player_scores.h"

#include "data/values/data_resource.h"
#include "foundations/extensions/service_extensions.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/saves/data_service.h"

namespace vantor {

PlayerScores::PlayerScores(VehicleVantorPresenter& vehicle, DataService& dataService)
    : _bestScoresData(ThrowIfNull(dataService.BestScores())),
      _scoresData(ThrowIfNull(dataService.Scores())) {
  _subscriptions += vehicle.OnCrashed.Add([this](VehicleVantorPresenter&) { SetBestScores(); });
  _subscriptions += vehicle.OnMoved.Add(this, &PlayerScores::MovedHandler);
  _scoresData->Set(0.0);
}

// A car that settles on the start line can be a hair behind it.
void PlayerScores::MovedHandler(double distance) {
  // The exchange stores the new distance and yields the old one: 12.5 after 10 adds 2.5.
  const double delta = distance - std::exchange(_lastCachedScore, distance);
  // A step back takes away no more than the score holds: at a score of 0.1, a delta of -0.3
  // becomes -0.1.
  _scoresData->Increment(std::max(delta, -_scoresData->Value()));
}

void PlayerScores::SetBestScores() {
  if (_bestScoresData->Value() < _scoresData->Value()) _bestScoresData->Set(_scoresData->Value());
}

}  // namespace vantor
