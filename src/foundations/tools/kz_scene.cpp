#include "foundations/tools/kz_scene.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundations/resources_loader_service.h"

namespace vantor::KzToolBox {
namespace {

// Beyond anything in a scene, yet short enough to keep the hit's precision.
constexpr float kRayLength = 10000;

float lastClickTime = 0;

}  // namespace

std::optional<RayHit> RayCastHit(Vec2 input, bool ignore) {
  LayerMask layers;
  const int ignoredLayer = LayerTable::Get().IndexOf("IgnoreRaycast");
  if (ignore && ignoredLayer >= 0) layers.bits &= ~(1u << ignoredLayer);
  return Physics::Raycast(Camera::Main()->ScreenRay(input), kRayLength, layers);
}

bool RayCastHit(Vec2 input, const Node& go) {
  const std::optional<RayHit> hit = RayCastHit(input);
  return hit && &hit->collider->GetNode() == &go;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view name) {
  return ResourcesLoaderService::Load<Sprite>(std::string("UI/Icons/Elements/").append(name));
}

bool GetResourceSprite(std::string_view name, std::shared_ptr<Sprite>& sprite) {
  sprite = LoadSprite(name);
  return sprite != nullptr;
}

std::shared_ptr<Sprite> GetEmptySprite() { return LoadSprite("Stuff_Square_Empty"); }

void StoreClickTime() { lastClickTime = static_cast<float>(Time::Now(Clock::Real)); }

float LastClickTime() { return lastClickTime; }

}  // namespace vantor::KzToolBox
