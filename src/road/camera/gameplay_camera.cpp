/*
 * Exposes two positions: that of the rig's own node in the world, and that of the camera's child
 * node relative to the rig.
 */
#include "road/camera/gameplay_camera.h"

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(GameplayCamera);

Vec3 GameplayCamera::WorldPosition() const { return GetNode().Position(); }

void GameplayCamera::SetWorldPosition(Vec3 position) { GetNode().SetPosition(position); }

// Being relative to the rig, it does not change when the rig follows its target.
Vec3 GameplayCamera::ComponentLocalPosition() const {
  return _cameraComponent->GetNode().LocalPosition();
}

void GameplayCamera::SetComponentLocalPosition(Vec3 position) {
  _cameraComponent->GetNode().SetLocalPosition(position);
}

void GameplayCamera::Describe(Fields& fields) { fields("cameraComponent", _cameraComponent); }

}  // namespace vantor
