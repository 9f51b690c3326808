#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "road/vehicles/direction.h"

namespace vantor {

class IUpdateService;
class Node;
class RigidBody;
class VehicleVantorPresenter;
class Way;
class WheelVisual;

// Drives one vehicle along its way. The vehicle's presenter owns it.
class VehicleMover {
 public:
  virtual ~VehicleMover() = default;

  // While active, it runs in every frame and fixed step. It cannot start without a way.
  bool IsActive() const { return _fixedUpdate.IsActive(); }
  void Activate(IUpdateService* updateService, bool state);

  // While it cannot move, the front wheels are braked and the body is left alone.
  bool CanMove() const { return _canMove; }
  void SetCanMove(bool canMove);
  void SetMovementAvailable(bool state) { SetCanMove(state); }

  Node& Transform() const { return *_transform; }
  float Magnitude() const;
  bool OnGroundWheels() const { return _onGroundWheels; }
  void SetOnGroundWheels(bool areOnGround) { _onGroundWheels = areOnGround; }
  vantor::Direction Direction() const { return _direction; }
  void SetDirection(vantor::Direction direction);
  // From the body's velocity.
  void SetDirection();

  void ConfigureModelWheels(const Node& modelObject);
  // Enables them, inactive ones included.
  static std::vector<Ref<WheelVisual>> GetWheelsFromModelObject(const Node& model);
  void SetWheelBrake(float value);
  Vec3 GetForwardWheelsCenterPosition() const;

  virtual int GetStartPoint(Way& way) const = 0;
  // An index outside the way stands for this mover's start point.
  bool TrySetWayAndSelectWaypoint(const Ref<Way>& way, int waypointIndex);
  // False when the waypoint ahead ends the drive.
  bool TrySelectNextWaypoint();

  virtual void OnVehicleDestroyed() { Deactivate(); }

 protected:
  explicit VehicleMover(VehicleVantorPresenter& vehicle);

  virtual void OnCanMoveStateChange(bool on);
  virtual void FixedUpdatedHandler(float fixedDeltaTime) = 0;
  virtual void UpdatedHandler(float deltaTime) = 0;
  // A mover with nothing to do in frames is not called in them, as traffic runs to hundreds.
  virtual bool UsesFrames() const { return true; }

  VehicleVantorPresenter& _vehicle;
  // The view's, kept here since every step reads them.
  Ref<Node> _transform;
  Ref<RigidBody> _rigidbody;
  std::vector<Ref<WheelVisual>> _forwardWheels;
  std::vector<Ref<WheelVisual>> _allWheels;
  bool _onGroundWheels = false;

 private:
  void Deactivate();

  vantor::Direction _direction = vantor::Direction::Forward;
  bool _canMove = false;
  Subscription _update;
  Subscription _fixedUpdate;
};

}  // namespace vantor
