#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class GameLoopService;
class ISounds;
class RailroadBarrier;
class RailroadBarriersConfig;

// Lowers the arm while a train passes and raises it again afterwards. A hit breaks the barrier
// until the next revive or restart. The arm is authored closed.
class RailroadBarriersPresenter : public Object {
 public:
  RailroadBarriersPresenter(const Ref<RailroadBarrier>& barrier,
                            std::shared_ptr<RailroadBarriersConfig> config,
                            GameLoopService& gameLoopService, ISounds& soundsService);

  void Dispose();

 private:
  void ActivatedHandler();
  void CrashedHandler(Vec3 position, Vec3 velocity);
  void Restore();

  Task<> Activate();
  Task<> Swing(Vec3 armAngles, float signalScale);

  Ref<RailroadBarrier> _barrier;
  std::shared_ptr<RailroadBarriersConfig> _config;
  ISounds& _soundsService;
  Vec3 _closedEulerRotation;
  Vec3 _openedEulerRotation;
  bool _isCrashed = false;

  Subscriptions _subscriptions;
  TaskScope _cycle;
};

}  // namespace vantor
