#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

class ParticleSystem;

// Hands its particle effect back to the pool a fixed time after each showing.
class PutIntoPullByTimer : public Component {
 public:
  static inline Event<int32_t, const Ref<ParticleSystem>&> PutIntoPool;

  int32_t Id() const { return _id; }
  void SetId(int32_t id) { _id = id; }
  // A running countdown keeps its length.
  float Timer() const { return _timer; }
  void SetTimer(float seconds) { _timer = seconds; }

  // Starts the countdown afresh. It also runs while the node is inactive.
  virtual void Put();

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override { Put(); }
  void HandleDestroy() override { _countdown.CancelAll(); }

 private:
  Task<> PutIntoPull();

  int32_t _id = -1;
  float _timer = 1.5f;
  Ref<ParticleSystem> _particleSystem;
  TaskScope _countdown;
};

}  // namespace vantor
