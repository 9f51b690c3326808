/*
 * Turns its node by the same angle on each update, about the right axis and in the negative
 * direction.
 */
#include "screens/garage/preview/wheel_torque_preview.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WheelTorquePreview);

void WheelTorquePreview::Describe(Fields& fields) { fields("speedRotate", _speedRotate); }

void WheelTorquePreview::HandleUpdate() {
  // Normalizing keeps rounding errors from building up in the rotation, which is fed back into
  // itself frame after frame.
  GetNode().SetRotation(glm::normalize(AngleAxis(-_speedRotate, kRight) * GetNode().Rotation()));
}

}  // namespace vantor
