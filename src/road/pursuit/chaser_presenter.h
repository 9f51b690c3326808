#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "road/level/level_services.h"
#include "road/obstacles/restorable_object.h"

namespace vantor {

class Chaser;
class ChaserMovementConfig;
class Collider;
class RigidBody;
class VehicleVantorPresenter;
class WheelVisual;
struct Contact;
struct LevelConfig;

// Drives a police car straight at the player, never faster than they can go and never slower than a
// share of that, until it hits them or the run stops.
class ChaserPresenter : public RestorableObjectPresenter {
 public:
  // The falling speed that is gained each second.
  static constexpr float GravityForce = 15;

  ChaserPresenter(const Ref<Chaser>& view, const Ref<Node>& modelTemplate,
                  const LevelServices& services,
                  std::shared_ptr<ChaserMovementConfig> movementConfig,
                  std::shared_ptr<LevelConfig> levelConfig);

  // Ignored while chasing or crashed, and from the run's stop until the restore.
  void Activate(const Contact& contact);

  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  bool IsCrashed() const { return _isCrashed; }
  void SetCrashed(bool isCrashed);
  bool Grounded() const { return _grounded; }
  void SetGrounded(bool grounded) { _grounded = grounded; }
  float CurrentSpeed() const { return _currentSpeed; }

  void ResetSpeed() { _currentSpeed = 0; }
  void ResetRigidbody();

  void Restore() override;
  void Dispose() override;

 private:
  void GetModel(const Ref<Node>& modelTemplate);
  void EnableEffects(bool on);
  void EnableSound(bool on);
  void PlayCollisionEffect(const Contact& contact);

  Task<> RandomiseDistanceAsync();
  void UpdateHandler(float deltaTime);
  void SpeedUpdate();

  void Move(float seconds);
  bool GroundCheck(float& gravity, float seconds);
  bool CheckOnGround() const;
  void SetRotation(bool grounded, float angle, float seconds);
  float SurfaceTilt(bool grounded) const;
  // Level, from the pursuer to the player.
  Vec3 ToTarget() const;

  void CollisionEnteredHandler(const Contact& contact);
  void TriggerEnteredHandler(Collider& collider);
  void Explosion(Vec3 point);
  void FinishedChaser(bool isVictory);
  Task<> SuperRestore();

  Ref<Chaser> _view;
  Ref<Node> _transform;
  Ref<RigidBody> _rigidbody;
  LevelServices _services;
  std::shared_ptr<ChaserMovementConfig> _movementConfig;
  std::shared_ptr<LevelConfig> _levelConfig;

  Ref<Collider> _mainCollider;
  // The front ones.
  std::vector<Ref<WheelVisual>> _wheels;
  Ref<Node> _effects;
  Ref<Node> _screenEffectTransform;

  Ref<VehicleVantorPresenter> _target;
  bool _isActive = false;
  bool _isCrashed = false;
  bool _isRunStopped = false;
  int64_t _explosionFrame = -1;
  bool _grounded = true;
  float _gravity = 0;
  float _currentSpeed = 0;
  float _randomDistance = 0;
  float _chasingDelay = 0;

  Subscriptions _subscriptions;
  TaskScope _distanceRandomizer;
  TaskScope _restoring;
};

}  // namespace vantor
