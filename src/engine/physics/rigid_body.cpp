/*
 * Carries motion between a node and its physics actor, keeping the true pose apart from the one
 * shown. In a step, BeginStep puts the true pose on the node, PrepareSimulation hands velocities
 * and gathered pushes to the actor, and FinishSimulation reads the outcome back. Between steps,
 * ShowInterpolated blends the last two poses. Both BeginStep and ShowInterpolated take in a pose
 * written by others before they overwrite the node, or that write would be lost. Changes to the
 * body's make-up only mark it stale, and Rebuild applies them together later.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/content.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RigidBody);

namespace {

// Bullet would take a mass of zero for a wall.
constexpr float kMinMass = 1e-4f;

// With a step of 0.02 s, a rate of 5 keeps 1 - 0.1 = 0.9 of the velocity. The floor at zero stops
// a very high rate from reversing the motion.
Vec3 Damped(Vec3 velocity, float rate) {
  return velocity * std::max(0.0f, 1 - rate * Time::kFixedStep);
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Vec3 RigidBody::Position() { return TruePose().position; }

Quat RigidBody::Rotation() { return TruePose().rotation; }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (_isKinematic) return;
  _velocity = velocity;
  // Setting zero does not wake the body, so code that holds it still each step lets it sleep.
  if (velocity != Vec3()) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (_isKinematic) return;
  _angularVelocity = velocity;
  if (velocity != Vec3()) WakeUp();
}

void RigidBody::SetKinematic(bool isKinematic) {
  // The exchange stores the new value and compares the old one, so only a real change drops the
  // velocities and costs a rebuild.
  if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
  _velocity = _angularVelocity = {};
  Invalidate();
}

void RigidBody::SetUsesGravity(bool usesGravity) {
  _usesGravity = usesGravity;
  WakeUp();
}

void RigidBody::SetMass(float mass) {
  if (std::exchange(_mass, mass) != mass) Invalidate();
}

void RigidBody::SetRotationFrozen(bool isFrozen) {
  _isRotationFrozen = isFrozen;
  WakeUp();
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point) {
  _pushes.force += force;
  // A force off the centre also turns the body: (0, 0, 10) applied 2 along x from the centre adds
  // a torque of (0, -20, 0).
  _pushes.torque += glm::cross(point - WorldCenterOfMass(), force);
  WakeUp();
}

void RigidBody::AddAngularAcceleration(Vec3 acceleration) {
  _pushes.angularAcceleration += acceleration;
  WakeUp();
}

void RigidBody::AddExplosionAcceleration(float strength, Vec3 origin, float radius) {
  const Vec3 away = WorldCenterOfMass() - origin;
  // With a radius of 10, a centre 4 away gets 0.6 of the strength, and one at 10 or beyond gets
  // none. A radius of zero or less means full strength at any distance.
  const float falloff = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  _pushes.acceleration += Normalized(away) * strength * falloff;
  WakeUp();
}

bool RigidBody::IsSleeping() const { return !_actor || _actor->IsSleeping(); }

void RigidBody::WakeUp() {
  if (_actor) _actor->WakeUp();
}

void RigidBody::Describe(Fields& fields) {
  fields("mass", _mass, AtLeast(0));
  fields("linearDamping", _linearDamping, AtLeast(0));
  fields("angularDamping", _angularDamping, AtLeast(0));
  fields("isKinematic", _isKinematic);
  fields("useGravity", _usesGravity);
  fields("freezeRotation", _isRotationFrozen);
  fields("centerOfMass", _centerOfMass);
}

void RigidBody::HandleEnable() {
  // All poses start equal, so the first frame has nothing to blend and the node's present pose
  // does not count as a write.
  _pose = _previousPose = _shownPose = _nodePose = Pose::Of(GetNode());
  _poseVersion = GetNode().PoseVersion();
  Physics::Current()._bodies.push_back(this);
  Invalidate();
  InvalidateBelow();
}

void RigidBody::HandleDisable() {
  TakeWrittenPose();
  // Leaves the node at the true pose instead of the blended one that the last frame showed.
  Show(_pose);
  std::erase(Physics::Current()._bodies, this);
  _actor.reset();
  _wheels.clear();
  _velocity = _angularVelocity = {};
  _pushes = {};
  InvalidateBelow();
}

Ref<RigidBody> RigidBody::Above(Node& node) {
  for (Ref<Node> holder = &node; holder; holder = holder->Parent()) {
    const Ref<RigidBody> body = holder->GetComponent<RigidBody>();
    // A disabled body does not end the search; the next one further up can still own the node.
    if (body && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

void RigidBody::Invalidate() {
  // The flag is set only on an active body, and keeps it from being queued twice before the next
  // Rebuild.
  if (!IsActiveAndEnabled() || std::exchange(_isStale, true)) return;
  Physics::Current()._staleBodies.emplace_back(this);
}

// The colliders and wheels below belong to another body, or to none, when this one comes or goes.
void RigidBody::InvalidateBelow() {
  if (!GetNode().IsActiveInHierarchy()) return;
  for (const auto& collider : GetNode().GetComponentsInChildren<Collider>()) collider->Invalidate();
  for (const auto& wheel : GetNode().GetComponentsInChildren<WheelCollider>()) wheel->Invalidate();
}

void RigidBody::Rebuild() {
  // Cleared before the early return, or a body disabled while queued could never be queued again.
  _isStale = false;
  if (!IsActiveAndEnabled()) return;
  TakeWrittenPose();

  // Parts are measured from the node's pose of this moment, which may be a blended one, since the
  // colliders below moved with it. The actor itself is built at the true pose.
  const Pose nodePose = Pose::Of(GetNode());
  Actor::Description description{
      .kind = _isKinematic ? Actor::Kind::Kinematic : Actor::Kind::Dynamic,
      .body = this,
      .centerOfMass = _centerOfMass,
      .mass = std::max(_mass, kMinMass)};
  for (const auto& collider : GetNode().GetComponentsInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->Body() != this) {
      continue;
    }
    collider->_owner = this;
    // The first collider that has a material supplies it for the whole body.
    if (!description.material) description.material = collider->Material();
    ActorPart part = collider->MakePart(nodePose, true);
    if (part.shape) description.parts.push_back(std::move(part));
  }

  Physics& physics = Physics::Current();
  if (!_actor) _actor = std::make_unique<Actor>(*physics._world, ++physics._lastSerial);
  _actor->Build(std::move(description), _pose);
  MountWheels(nodePose);
}

void RigidBody::MountWheels(const Pose& nodePose) {
  _wheels.clear();
  for (const auto& wheel : GetNode().GetComponentsInChildren<WheelCollider>()) {
    if (wheel->IsActiveAndEnabled() && Above(wheel->GetNode()) == this) {
      _wheels.push_back(wheel.Get());
    }
  }
  for (WheelCollider* wheel : _wheels) wheel->Mount(*this, nodePose);
}

Pose RigidBody::TruePose() {
  if (!IsActiveAndEnabled()) return Pose::Of(GetNode());
  TakeWrittenPose();
  return _pose;
}

Vec3 RigidBody::WorldCenterOfMass() {
  // Pending changes can alter the actor's centre of mass, so they are applied before it is read.
  // Without an actor the body's position stands in.
  Physics::Current().ApplyChanges();
  return TruePose().ToWorld(_actor ? _actor->LocalCenterOfMass() : Vec3());
}

void RigidBody::BeginStep() {
  TakeWrittenPose();
  Show(_pose);
  _previousPose = _pose;
  _isStepping = true;
}

void RigidBody::PrepareSimulation() {
  TakeWrittenPose();
  _isStepping = false;
  // The wheels' step begins here rather than with the body's, so that a step reads each wheel
  // once; nothing between the two moves a wheel.
  for (WheelCollider* wheel : _wheels) wheel->BeginStep();
  // Taken before the early return, so that pushes on a kinematic or sleeping body are dropped
  // instead of piling up for a later step.
  const Pushes pushes = std::exchange(_pushes, {});
  if (_isKinematic || IsSleeping()) return;

  const float step = Time::kFixedStep;
  _actor->SetMotion(Damped(_velocity + pushes.acceleration * step, _linearDamping),
                    Damped(_angularVelocity + pushes.angularAcceleration * step, _angularDamping),
                    _usesGravity ? Physics::kGravity : Vec3(), _isRotationFrozen);
  _actor->ApplyForce(pushes.force, pushes.torque);

  // All wheels sense before any pushes, or the first would tip the body for the rest.
  std::vector<WheelCollider::Push>& wheelPushes = Physics::Current()._wheelPushes;
  wheelPushes.clear();
  for (WheelCollider* wheel : _wheels) {
    // Each wheel carries an equal share of the mass: 1200 on four wheels is 300 each.
    if (const auto push = wheel->Sense(*_actor, _pose, _mass / _wheels.size())) {
      wheelPushes.push_back(*push);
    }
  }
  for (const auto& push : wheelPushes) _actor->ApplyImpulse(push.impulse, push.point);
}

void RigidBody::FinishSimulation() {
  if (_isKinematic) return;
  // A sleeping body keeps its pose, and its velocities are cleared so that callers read it as at
  // rest.
  if (IsSleeping()) {
    _velocity = _angularVelocity = {};
    return;
  }
  _velocity = _actor->Velocity();
  _angularVelocity = _actor->AngularVelocity();
  _pose = _actor->GetPose();
  Show(_pose);
}

void RigidBody::ShowInterpolated(float fraction) {
  TakeWrittenPose();
  if (_previousPose == _pose) return Show(_pose);
  Show({Lerp(_previousPose.position, _pose.position, fraction),
        Slerp(_previousPose.rotation, _pose.rotation, fraction)});
}

// A new position is a teleport and is not interpolated. A rotation alone, written in a fixed step,
// is steering and is.
void RigidBody::TakeWrittenPose() {
  const Node& node = GetNode();
  // The version is a quick first test. It can change while the pose stays the same, so the poses
  // are compared below as well.
  if (std::exchange(_poseVersion, node.PoseVersion()) == node.PoseVersion()) return;

  const Pose written = Pose::Of(node);
  const bool wasMoved = written.position != _nodePose.position;
  const bool wasTurned = written.rotation != _nodePose.rotation;
  if (!wasMoved && !wasTurned) return;

  // Only the part that was written is taken. Turning a node in a frame must not make its blended
  // position the true one.
  if (wasTurned) _pose.rotation = written.rotation;
  if (wasMoved) {
    _pose.position = written.position;
    _previousPose = _pose;
  } else if (!_isStepping) {
    _previousPose.rotation = _pose.rotation;
  }
  _shownPose = _nodePose = written;
  if (_actor) _actor->Teleport(_pose);
}

void RigidBody::Show(const Pose& pose) {
  if (pose == _shownPose) return;
  Node& node = GetNode();
  node.SetPosition(pose.position);
  node.SetRotation(pose.rotation);
  _shownPose = pose;
  // Later writes are detected against what the node reads back, which may differ slightly from
  // what was set.
  _nodePose = Pose::Of(node);
  _poseVersion = node.PoseVersion();
}

}  // namespace vantor
