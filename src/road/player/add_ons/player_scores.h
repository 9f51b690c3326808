#pragma once

#include <memory>

#include "engine/core/event.h"

namespace vantor {

class DataResource;
class DataService;
class VehicleVantorPresenter;

// Adds the distance driven to the saved score, which starts from zero at each launch.
class PlayerScores {
 public:
  PlayerScores(VehicleVantorPresenter& vehicle, DataService& dataService);

  // For when the distance along the way starts over.
  void ResetCache() { _lastCachedScore = 0; }

  void Dispose() { _subscriptions.Clear(); }

 private:
  void MovedHandler(double distance);
  void SetBestScores();

  std::shared_ptr<DataResource> _bestScoresData;
  std::shared_ptr<DataResource> _scoresData;
  double _lastCachedScore = 0;
  Subscriptions _subscriptions;
};

}  // namespace vantor
