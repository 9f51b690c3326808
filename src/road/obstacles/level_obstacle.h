#pragma once

#include "road/obstacles/restorable_object.h"

namespace vantor {

class RigidBody;

// A loose thing on the road that cars knock about.
class LevelObstacle : public RestorableObject {
 public:
  Vec3 RigidbodyVelocity() const;
  void SetRigidbodyVelocity(Vec3 velocity);
  Vec3 RigidbodyAngularVelocity() const;
  void SetRigidbodyAngularVelocity(Vec3 velocity);

  void Describe(Fields& fields) override;

 private:
  Ref<RigidBody> _rigidbody;
};

// Restores an obstacle's velocities along with its pose.
class LevelObstaclePresenter : public RestorableObjectPresenter {
 public:
  LevelObstaclePresenter(GameLoopService& gameLoopService, const Ref<LevelObstacle>& obstacle);

  void Restore() override;

 private:
  Ref<LevelObstacle> _levelObstacle;
  Vec3 _cachedVelocity;
  Vec3 _cachedAngularVelocity;
};

}  // namespace vantor
