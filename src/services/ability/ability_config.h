#pragma once

#include <cstdint>

#include "foundations/static_config.h"

namespace vantor {

// How the shield is charged and how long it lasts.
class AbilityConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  // The near misses that start it.
  int32_t CountMax() const { return _countMax; }
  // Its length and that of one step of its countdown, in seconds.
  float TimerMax() const { return _timerMax; }
  float TimeStep() const { return _timeStep; }
  // The first level index at which near misses count.
  int32_t MinAvailableLevelIndex() const { return _minAvailableLevelIndex; }

 private:
  int32_t _countMax = 3;
  float _timerMax = 7;
  float _timeStep = 0.1f;
  int32_t _minAvailableLevelIndex = 0;
};

}  // namespace vantor
