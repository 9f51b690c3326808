#pragma once

#include <cstdint>

#include "foundations/static_config.h"

namespace vantor {

// The timing that all railroad barriers share.
class RailroadBarriersConfig : public StaticConfig {
 public:
  // The seconds that the arm takes to swing, and for which it stays down.
  float MovementBarrierTime() const { return _movementBarrierTime; }
  float BarrierCloseTime() const { return _barrierCloseTime; }
  // The roll of the open arm, in degrees.
  float BarrierAngle() const { return _barrierAngle; }
  int32_t SignalSound() const { return _signalSound; }

  void Describe(Fields& fields) override;

 private:
  float _movementBarrierTime = 0.3f;
  float _barrierCloseTime = 10;
  float _barrierAngle = 80;
  int32_t _signalSound = -1;
};

}  // namespace vantor
