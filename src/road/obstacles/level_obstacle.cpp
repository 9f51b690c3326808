/*
 * Passes an obstacle's velocities through to its rigid body, and has the presenter copy them once
 * at construction and write them back whenever the game loop restarts or revives.
 */
#include "road/obstacles/level_obstacle.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"

namespace vantor {

VANTOR_CONTENT_TYPE(LevelObstacle);

Vec3 LevelObstacle::RigidbodyVelocity() const { return _rigidbody->Velocity(); }

void LevelObstacle::SetRigidbodyVelocity(Vec3 velocity) { _rigidbody->SetVelocity(velocity); }

Vec3 LevelObstacle::RigidbodyAngularVelocity() const { return _rigidbody->AngularVelocity(); }

void LevelObstacle::SetRigidbodyAngularVelocity(Vec3 velocity) {
  _rigidbody->SetAngularVelocity(velocity);
}

// The presenter's constructor reads velocities through this reference, so it has to be filled in
// by then.
void LevelObstacle::Describe(Fields& fields) { fields("rigidbody", _rigidbody); }

LevelObstaclePresenter::LevelObstaclePresenter(GameLoopService& gameLoopService,
                                               const Ref<LevelObstacle>& obstacle)
    : RestorableObjectPresenter(gameLoopService, obstacle),
      _levelObstacle(obstacle),
      _cachedVelocity(obstacle->RigidbodyVelocity()),
      _cachedAngularVelocity(obstacle->RigidbodyAngularVelocity()) {}

void LevelObstaclePresenter::Restore() {
  // The pose goes back first, so the body takes up its velocities from the starting place.
  RestorableObjectPresenter::Restore();
  _levelObstacle->SetRigidbodyVelocity(_cachedVelocity);
  _levelObstacle->SetRigidbodyAngularVelocity(_cachedAngularVelocity);
}

}  // namespace vantor
