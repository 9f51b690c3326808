/*
 * Keeps a level's saved completion flag and attempts count, and the unsaved figures of the current
 * run. Changes to the saved fields end in Send, while the run's figures and stopwatch do not.
 * Complete clears the whole run, stopwatch included, so Duration has to be read before it.
 */
#include "data/levels/data_level.h"

#include "data/saturating.h"
#include "data/stored.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vantor {

namespace {

constexpr std::string_view kAttemptsKey = "total_level_attempts_count_key";

}  // namespace

void DataLevel::IncrementAttemptsCount() {
  _totalLevelAttemptsCount = AddSaturating(_totalLevelAttemptsCount, 1);
  Send();
}

void DataLevel::Initialize() {
  _completed = false;
  Send();
}

void DataLevel::Complete() {
  _completed = true;
  _totalLevelAttemptsCount = 0;
  ResetLevelStatistics();
  Send();
}

void DataLevel::SetPoliceState(std::string state) {
  // An empty state is logged and the earlier one kept.
  if (state.empty()) return Log::Error("Invalid police state");
  _run.policeState = std::move(state);
}

void DataLevel::StartTimer() {
  if (!_run.runningSince) _run.runningSince = Time::Now(Clock::Real);
}

void DataLevel::StopTimer() {
  // Must come before the reset, because Duration counts the running span only while runningSince
  // is set: 12 stored seconds and 5 running become 17.
  _run.secondsBefore = Duration();
  _run.runningSince.reset();
}

double DataLevel::Duration() const {
  if (!_run.runningSince) return _run.secondsBefore;
  return _run.secondsBefore + Time::Now(Clock::Real) - *_run.runningSince;
}

DictionaryPtr DataLevel::Serialize() const {
  auto data = Data::Serialize();
  data->Set("completed", _completed);
  data->Set(kAttemptsKey, _totalLevelAttemptsCount);
  return data;
}

void DataLevel::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _completed = Stored::Flag(data, "completed");
  _totalLevelAttemptsCount = Stored::Count(data, kAttemptsKey);
}

}  // namespace vantor
