/*
 * Connects a vehicle's root component to content and to physics: Describe names the fields that
 * content may set, and entering a trigger on the death layer becomes an event.
 */
#include "road/vehicles/vehicle_vantor.h"

#include "audio/sound_events_container_mono.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "road/layers.h"

namespace vantor {

VANTOR_CONTENT_TYPE(VehicleVantor);

Vec3 VehicleVantor::Position() const { return GetNode().Position(); }

// The rigidbody must be set. A velocity of (3, 0, 4) gives 5, which Speed() turns into 18 km/h.
float VehicleVantor::Magnitude() const { return glm::length(_rigidbody->Velocity()); }

void VehicleVantor::Describe(Fields& fields) {
  fields("soundContainer", _soundContainer);
  fields("rigidbody", _rigidbody);
  fields("vantorRotationSpeed", _vantorRotationSpeed);
  fields("pointDistance", _pointDistance);
  fields("minSpeed", _minSpeed);
  fields("skidmarksTime", _skidmarksTime);
  fields("skidMarksDestroyDelay", _skidMarksDestroyDelay);
  fields("defaultRigidbodyDrag", _defaultRigidbodyDrag);
  fields("defaultRigidbodyAngularDrag", _defaultRigidbodyAngularDrag);
  // Of all the fields, only the three for following carry limits.
  fields("followDistance", _followDistance, AtLeast(0));
  fields("followWidth", _followWidth, AtLeast(0));
  fields("followBraking", _followBraking, Between(1, 100));
  fields("isMe", _isMe);
  fields("effectMoney", _effectMoney);
  fields("modelParent", _modelParent);
  fields("shield", _shield);
  fields("shieldRenderer", _shieldRenderer);
  fields("shildSize", _shildSize);
}

void VehicleVantor::HandleTriggerEnter(Collider& other) {
  // Entering a trigger on another layer raises nothing, whereas leaving one raises OnTriggered
  // whatever its layer.
  if (other.Layer() == Layers::Death()) DeathTriggerActivated.Raise();
}

}  // namespace vantor
