/*
 * Writes an authored mass to a body each time the component is enabled.
 */
#include "road/components/mass_setter.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(MassSetter);

void MassSetter::Describe(Fields& fields) { fields("mass", _mass, AtLeast(0)); }

void MassSetter::HandleEnable() {
  // Starting from the root also finds a body above or beside this node; without one, nothing
  // happens.
  if (const auto body = GetNode().Root()->GetComponentInChildren<RigidBody>()) body->SetMass(_mass);
}

}  // namespace vantor
