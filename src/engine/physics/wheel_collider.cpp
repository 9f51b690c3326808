#include "engine/physics/wheel_collider.h"

#include "engine/content/content.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WheelCollider);

namespace {

// Each tyre takes out only this share of its slip in a step, since all correct the same body.
constexpr float kSlipCorrection = 0.7f;

// The share of its load that a free wheel drags with.
constexpr float kRollingResistance = 0.02f;

}  // namespace

WheelCollider::~WheelCollider() {
  if (_isShown) std::erase(Physics::Current()._shownWheels, this);
  if (_body) std::erase(_body->_wheels, this);
}

void WheelCollider::SetMotorTorque(float torque) {
  _motorTorque = torque;
  if (_body && torque != 0) _body->WakeUp();
}

Pose WheelCollider::WorldPose() const {
  const Look look = ShownLook();
  const Pose hub = Pose::Of(GetNode());
  return {hub.ToWorld(kUp * look.lift), hub.rotation * FromEuler({look.spin, _steerAngle, 0})};
}

Pose WheelCollider::LocalPose() const {
  const Look look = ShownLook();
  const Node& node = GetNode();
  const Pose hub{node.LocalPosition(), node.LocalRotation()};
  return {hub.ToWorld(kUp * look.lift * _liftToParent),
          hub.rotation * FromEuler({look.spin, _steerAngle, 0})};
}

void WheelCollider::SetVisual(Ref<Node> visual) {
  // Listed by a flag of its own, since the visual may have gone without a word.
  std::vector<WheelCollider*>& shown = Physics::Current()._shownWheels;
  if (std::exchange(_isShown, false)) std::erase(shown, this);
  _visual = std::move(visual);
  if (!_visual) return;
  shown.push_back(this);
  _isShown = true;
  ShowVisual();
}

// Without reading the car's world pose when the visual is a sibling of the hub, as models have it.
void WheelCollider::ShowVisual() const {
  Node* visual = _visual.Get();
  if (!visual) return;
  if (visual->IsSiblingOf(GetNode())) {
    const Pose pose = LocalPose();
    visual->SetLocalPosition(pose.position);
    visual->SetLocalRotation(pose.rotation);
  } else {
    const Pose pose = WorldPose();
    visual->SetPosition(pose.position);
    visual->SetRotation(pose.rotation);
  }
}

WheelCollider::Look WheelCollider::ShownLook() const {
  const float fraction = Time::IsInFixedStep() ? 1 : Time::StepFraction();
  return {Lerp(_previousLook.lift, _look.lift, fraction),
          Lerp(_previousLook.spin, _look.spin, fraction)};
}

void WheelCollider::Describe(Fields& fields) {
  fields("radius", _radius);
  fields("travel", _travel);
  fields("spring", _spring);
  fields("damper", _damper);
  fields("grip", _grip);
}

void WheelCollider::Invalidate() {
  if (_body) _body->Invalidate();
  _body = nullptr;
  _isGrounded = false;
  _rollSpeed = 0;
  _look.lift = 0;
  _previousLook = _look;
  if (const Ref<RigidBody> body = RigidBody::Above(GetNode())) body->Invalidate();
}

void WheelCollider::Mount(RigidBody& body, const Pose& bodyPose) {
  _body = &body;
  _mount = Pose::Of(GetNode()).RelativeTo(bodyPose);
  _scale = std::abs(GetNode().WorldScale().y);
  _liftToParent = _scale == 0 ? 0 : std::abs(GetNode().LocalScale().y) / _scale;
  _ground = LayerTable::Get().MeetMask(GetNode().Layer());
  if (body.IsKinematic()) _look.lift = 0;
}

void WheelCollider::BeginStep() {
  _look.spin = Repeat(_look.spin, 360);
  _previousLook = _look;
}

std::optional<WheelCollider::Push> WheelCollider::Sense(const Actor& body, const Pose& bodyPose,
                                                        float mass) {
  const float radius = _radius * _scale;
  const Quat rotation = bodyPose.rotation * _mount.rotation;
  const Vec3 up = rotation * kUp;

  // From the top of the tyre, so that a hard landing does not start the ray underground.
  const Ray ray{bodyPose.ToWorld(_mount.position) + up * radius, -up};
  const auto hit = body.World().Raycast(ray, 2 * radius + _travel, LayerMask{_ground},
                                        PhysicsWorld::RayTargets::FixedScenery);
  _isGrounded = hit.has_value();
  _look.lift = hit ? 2 * radius - hit->distance : -_travel;

  std::optional<Push> push;
  if (hit) {
    const Vec3 velocity = body.VelocityAt(hit->point);
    const Vec3 heading = rotation * AngleAxis(_steerAngle, kUp) * kForward;
    // The spring is preloaded with the weight, so the wheel rests exactly where it was authored.
    const float spring =
        -Physics::kGravity.y + _spring * _look.lift - _damper * glm::dot(velocity, hit->normal);
    const float load = std::max(0.0f, spring) * mass * Time::kFixedStep;

    // Pushing at the height of the centre of mass keeps grip from rolling the body over.
    const float height = glm::dot(body.WorldCenterOfMass() - hit->point, hit->normal);
    const Vec3 point = hit->point + hit->normal * height;
    push = Push{
        hit->normal * load + GripImpulse(body.VelocityAt(point), heading, hit->normal, mass, load),
        point};
    _rollSpeed = glm::dot(velocity, heading);
  }

  if (_brakeTorque > 0) _rollSpeed = 0;
  _look.spin += _rollSpeed / radius * Time::kFixedStep * kRadiansToDegrees;
  return push;
}

Vec3 WheelCollider::GripImpulse(Vec3 velocity, Vec3 heading, Vec3 normal, float mass,
                                float load) const {
  const Vec3 side = Normalized(glm::cross(normal, heading));
  const Vec3 forward = glm::cross(side, normal);
  const Vec3 stop = -velocity * mass * kSlipCorrection;

  const float impulsePerTorque = Time::kFixedStep / (_radius * _scale);
  const float brake = _brakeTorque * impulsePerTorque + kRollingResistance * load;
  const float along =
      _motorTorque * impulsePerTorque + Clamp(glm::dot(stop, forward), -brake, brake);
  return MoveTowards(Vec3(), forward * along + side * glm::dot(stop, side), _grip * load);
}

}  // namespace vantor
