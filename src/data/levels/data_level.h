#pragma once

#include <optional>
#include <string>

#include "data/levels/reference_level.h"
#include "data/records/data.h"

namespace vantor {

// The player's record of one level, and the figures of the run in progress.
class DataLevel : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceLevel> Reference() const { return ReferenceAs<ReferenceLevel>(); }

  // Saved.
  bool Completed() const { return _completed; }
  // Starts since the level was last completed.
  int32_t TotalLevelAttemptsCount() const { return _totalLevelAttemptsCount; }
  void IncrementAttemptsCount();
  void Initialize();
  void Complete();

  // The run in progress, which is not saved.
  int32_t RevivesCount() const { return _run.revives; }
  void IncrementRevivesCount() { ++_run.revives; }
  int32_t AccelerationsCount() const { return _run.accelerations; }
  void IncrementAccelerationsCount() { ++_run.accelerations; }
  int32_t NearMissCount() const { return _run.nearMisses; }
  void IncrementNearMissCount() { ++_run.nearMisses; }
  int32_t AccidentsCount() const { return _run.accidents; }
  void IncrementAccidentsCount() { ++_run.accidents; }
  int32_t NextWaypointIndex() const { return _run.nextWaypointIndex; }
  void SetNextWaypointIndex(int32_t index) { _run.nextWaypointIndex = index; }
  float ReachedWayProgress() const { return _run.reachedWayProgress; }
  void SetReachedWayProgress(float progress) { _run.reachedWayProgress = progress; }
  const std::string& PoliceState() const { return _run.policeState; }
  void SetPoliceState(std::string state);
  void ResetLevelStatistics() { _run = {}; }

  // The run's stopwatch, in real seconds. Starting it again resumes it.
  void StartTimer();
  void StopTimer();
  double Duration() const;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  struct Run {
    int32_t revives = 0;
    int32_t accelerations = 0;
    int32_t nearMisses = 0;
    int32_t accidents = 0;
    int32_t nextWaypointIndex = 0;
    float reachedWayProgress = 0;
    std::string policeState;
    double secondsBefore = 0;
    std::optional<double> runningSince;
  };

  bool _completed = false;
  int32_t _totalLevelAttemptsCount = 0;
  Run _run;
};

}  // namespace vantor
