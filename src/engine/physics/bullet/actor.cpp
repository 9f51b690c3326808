/*
 * Keeps one Bullet rigid body in line with a description of colliders. Build drops the old body,
 * works out the layer masks and centre of mass, makes the new body, gives it mass, material and
 * pose, and adds it to the world last. The user pointer set there is what lets the pair filter and
 * ray casts get back to the actor through Of. Bullet's origin lies at the centre of mass, so Place
 * and GetPose convert between it and the actor's pose.
 */
#include "engine/physics/bullet/actor.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/bullet_heap.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/shape.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/layer_table.h"

namespace vantor {

namespace {

// Bullet's own thresholds would put a slowly rolling car to sleep.
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.1f;

// That of a ball of radius 1, for a body without colliders.
constexpr float kDefaultInertiaPerMass = 0.4f;

// The middle of the box around all parts, not weighted by volume: parts that span 0 to 2 and 5 to
// 6 along x give 3.
Vec3 MiddleOf(const std::vector<ActorPart>& parts) {
  if (parts.empty()) return {};
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (const ActorPart& part : parts) {
    btVector3 partLow, partHigh;
    part.shape->Native().getAabb(ToBullet(part.pose), partLow, partHigh);
    low.setMin(partLow);
    high.setMax(partHigh);
  }
  return FromBullet((low + high) / 2);
}

}  // namespace

Actor::Actor(PhysicsWorld& world, uint64_t id) : _world(world), _id(id) {}

Actor::~Actor() { Remove(); }

const Actor& Actor::Of(const btCollisionObject& object) {
  return *static_cast<const Actor*>(object.getUserPointer());
}

void Actor::Build(Description description, const Pose& pose) {
  // The old body goes while the old description still holds the shapes it points to.
  Remove();
  _description = std::move(description);

  _layers = _meets = 0;
  for (const ActorPart& part : _description.parts) {
    _layers |= 1u << part.layer;
    _meets |= LayerTable::Get().MeetMask(part.layer);
  }

  if (GetKind() == Kind::Dynamic || GetKind() == Kind::Kinematic) {
    BuildCompound();
  } else {
    // Without a compound only the part's position is carried over, so a lone part must share the
    // actor's rotation.
    _centerOfMass = Part(0).pose.position;
  }
  _native =
      MakeBullet<btRigidBody>(0, nullptr, _compound ? _compound.get() : &Part(0).shape->Native());
  _native->setUserPointer(this);
  // Setting the pose also turns the inertia into world axes, so the mass has to be set first.
  ApplyMass();
  ApplyMaterial();
  Place(pose);

  if (GetKind() == Kind::Trigger) {
    _native->setCollisionFlags(_native->getCollisionFlags() |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet skips a pair that sleeps on both sides, and a kinematic body always does.
    _native->forceActivationState(DISABLE_DEACTIVATION);
  }
  _world.Add(*_native);
}

// An index out of range, such as -1 or triangle 37 of a lone mesh, falls back to part 0. Without
// any parts this throws.
const ActorPart& Actor::Part(int index) const {
  const auto& parts = _description.parts;
  return index >= 0 && index < std::ssize(parts) ? parts[index] : parts.at(0);
}

bool Actor::Meets(const Actor& other) const {
  if ((_meets & other._layers) == 0) return false;
  if (GetKind() != Kind::Trigger && other.GetKind() != Kind::Trigger) {
    return GetKind() == Kind::Dynamic || other.GetKind() == Kind::Dynamic;
  }
  // Between two triggers the visitor is itself a trigger, so they never meet. Nor does a trigger
  // meet a fixed collider or the body it rides on.
  const Kind visitor = GetKind() == Kind::Trigger ? other.GetKind() : GetKind();
  return (visitor == Kind::Dynamic || visitor == Kind::Kinematic) && Body() != other.Body();
}

Pose Actor::GetPose() const {
  Pose pose = FromBullet(_native->getWorldTransform());
  // Undoes Place: with the centre of mass at (0, 1, 0), an unrotated body that Bullet has at (0,
  // 3, 0) gives (0, 2, 0).
  pose.position = pose.ToWorld(-_centerOfMass);
  return pose;
}

void Actor::Teleport(const Pose& pose) {
  if (GetKind() == Kind::Dynamic) {
    WakeUp();
    return Place(pose);
  }
  // Waking goes by the bounds in the broadphase, so it is done once at the old place and, after
  // UpdateBounds, again at the new one.
  _world.WakeAround(*_native);
  Place(pose);
  _world.UpdateBounds(*_native);
  _world.WakeAround(*_native);
}

Vec3 Actor::WorldCenterOfMass() const { return FromBullet(_native->getCenterOfMassPosition()); }

bool Actor::IsSleeping() const { return !_native || !_native->isActive(); }

void Actor::WakeUp() {
  if (_native) _native->activate();
}

// Build makes a body at rest, and adding it to the world gives it the world's gravity, so all of
// this has to be set after Build.
void Actor::SetMotion(Vec3 velocity, Vec3 angularVelocity, Vec3 gravity, bool isRotationFrozen) {
  _native->setLinearVelocity(ToBullet(velocity));
  _native->setAngularVelocity(ToBullet(isRotationFrozen ? Vec3() : angularVelocity));
  _native->setAngularFactor(isRotationFrozen ? 0.0f : 1.0f);
  _native->setGravity(ToBullet(gravity));
}

void Actor::ApplyImpulse(Vec3 impulse, Vec3 point) {
  _native->applyImpulse(ToBullet(impulse), ToBullet(point - WorldCenterOfMass()));
}

void Actor::ApplyForce(Vec3 force, Vec3 torque) {
  _native->applyCentralForce(ToBullet(force));
  _native->applyTorque(ToBullet(torque));
}

Vec3 Actor::Velocity() const { return FromBullet(_native->getLinearVelocity()); }

Vec3 Actor::AngularVelocity() const { return FromBullet(_native->getAngularVelocity()); }

Vec3 Actor::VelocityAt(Vec3 point) const {
  return FromBullet(_native->getVelocityInLocalPoint(ToBullet(point - WorldCenterOfMass())));
}

void Actor::Remove() {
  // The world lets go of the body before it is destroyed, and the body goes before the compound
  // that it points to.
  if (_native) _world.Remove(*_native);
  _native.reset();
  _compound.reset();
}

void Actor::BuildCompound() {
  _centerOfMass = _description.centerOfMass.value_or(MiddleOf(_description.parts));
  _compound = MakeBullet<btCompoundShape>(false, _description.parts.size());
  // Children keep the order of the parts, so a child index from Bullet is also an index for Part.
  for (const ActorPart& part : _description.parts) {
    const Pose pose{part.pose.position - _centerOfMass, part.pose.rotation};
    _compound->addChildShape(ToBullet(pose), &part.shape->Native());
  }
}

// All but dynamic actors are static to Bullet, which is why a teleport gives them no velocity.
void Actor::ApplyMass() {
  if (GetKind() != Kind::Dynamic) return;
  const float mass = _description.mass;
  btVector3 inertia = btVector3(1, 1, 1) * mass * kDefaultInertiaPerMass;
  if (!_description.parts.empty()) _compound->calculateLocalInertia(mass, inertia);
  _native->setMassProps(mass, inertia);
  _native->setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

// Bullet multiplies the frictions of the two sides, so with roots it comes out as their mean. Of
// two bounces the world takes the larger.
void Actor::ApplyMaterial() {
  // Frictions of 0.4 and 0.9 come out as the root of 0.36, which is 0.6.
  const auto& material = _description.material;
  _native->setFriction(
      std::sqrt(material ? material->Friction() : PhysicsMaterial::kDefaultFriction));
  _native->setRestitution(material ? material->Bounciness() : 0);
}

void Actor::Place(const Pose& pose) {
  _native->setCenterOfMassTransform(ToBullet(Pose{pose.ToWorld(_centerOfMass), pose.rotation}));
}

}  // namespace vantor
