/*
 * Turns its node about the up axis, by the pointer's movement during a drag and at a steady rate
 * once the drag timer has run out.
 */
#include "screens/garage/preview/object_rotation_by_input.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ObjectRotationByInput);

void ObjectRotationByInput::PointDrag(Vec3 position) {
  // A new drag starts from where the pointer is now, so its first call turns nothing.
  if (_timeTap.Minimum()) _position = position;
  _timeTap.Maximize();
  Turn((position.x - _position.x) * Time::Delta() * _rotationSpeed);
  _position = position;
}

void ObjectRotationByInput::Describe(Fields& fields) {
  fields("rotationSpeed", _rotationSpeed);
  fields("timeTap", _timeTap);
}

void ObjectRotationByInput::HandleUpdate() {
  _timeTap.SetCurrent(_timeTap.Current() - Time::Delta());
  if (_timeTap.Minimum()) Turn(Time::Delta() * _rotationSpeed);
}

void ObjectRotationByInput::Turn(float degrees) {
  // Normalized each time, as rounding errors would build up over many small turns.
  GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * AngleAxis(degrees, kUp)));
}

}  // namespace vantor
