#pragma once

#include "engine/physics/contact.h"
#include "road/obstacles/level_obstacle.h"

namespace vantor {

class Chaser;

// An obstacle that a pursuer keeps watch over.
class ObstacleWithChasing : public LevelObstacle, public ContactListener {
 public:
  Event<const Contact&, const Ref<Chaser>&> OnContactEntered;

  void Describe(Fields& fields) override;

 private:
  void HandleContactBegin(const Contact& contact) override {
    OnContactEntered.Raise(contact, _chaser);
  }

  Ref<Chaser> _chaser;
};

// Starts the pursuit at the player's first knock, and is armed again by a revive or restart.
class ObstacleWithChasingPresenter : public LevelObstaclePresenter {
 public:
  static constexpr const char* CRASHED_OBSTACLES_LAYER_NAME = "CrashedObstacles";

  ObstacleWithChasingPresenter(GameLoopService& gameLoopService,
                               const Ref<ObstacleWithChasing>& obstacle);

  void Restore() override;
  void Dispose() override;

 private:
  void CollisionEnteredHandler(const Contact& contact, const Ref<Chaser>& chaser);
  void SetObstacleLayer(int layer);

  Ref<ObstacleWithChasing> _obstacle;
  int _cachedObjectLayer;
  bool _isChasingActivated = false;
  Subscription _contact;
};

}  // namespace vantor
