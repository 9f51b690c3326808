/*
 * Places, searches and measures scene nodes. The parenting helpers set the parent before the local
 * values, because those are relative to it. The searches ask Find at each node before they descend
 * into its children. The angle helpers, and the test for points behind the camera, rest on
 * AngleSigned.
 */
#include "foundations/extensions/scene_helpers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"

namespace vantor {

void ExtensionsBase::SetParentAndReset(Node& one, const Ref<Node>& parent) {
  one.SetParent(parent);
  one.SetLocalPosition({});
  one.SetLocalRotation({});
}

void ExtensionsBase::SetSame(Node& one, const Node& another) {
  one.SetPosition(another.Position());
  one.SetRotation(another.Rotation());
}

namespace ExtensionMethods {

std::string GetName(const Ref<Object>& target) {
  if (!target) return "NULL";
  if (const auto component = target.As<Component>()) return component->GetNode().Name();
  return target->ToString();
}

void SetLayer(const Ref<Node>& node, int layer) {
  if (!node) return;
  node->SetLayer(layer);
  for (const Ref<Node>& child : node->Children()) SetLayer(child, layer);
}

void SetParent(Node& node, const Ref<Node>& parent, Vec3 localPosition, Vec3 localEuler) {
  node.SetParent(parent);
  node.SetLocalScale(Vec3(1));
  node.SetLocalPosition(localPosition);
  node.SetLocalEulerAngles(localEuler);
}

void SetParentEmpty(Node& node, const Ref<Node>& parent) { SetParent(node, parent, {}, {}); }

Ref<Node> FindRecursively(Node& node, std::string_view name) {
  if (Ref<Node> child = node.Find(name)) return child;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Ref<Node> below = FindRecursively(node.Child(i), name)) return below;
  }
  return nullptr;
}

// Find yields a single child, so of several matching siblings only one enters the result.
std::vector<Ref<Node>> FindRecursivelyArray(const Ref<Node>& node, std::string_view name) {
  if (!node) return {};
  if (Ref<Node> child = node->Find(name)) return {child};

  std::vector<Ref<Node>> found;
  for (const Ref<Node>& child : node->Children()) {
    const auto below = FindRecursivelyArray(child, name);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

// Either component may be absent; the node itself is not switched off.
void DisableUI(Node& node) {
  if (const auto animator = node.GetComponent<Animator>()) animator->SetEnabled(false);
  if (const auto group = node.GetComponent<CanvasGroup>()) group->SetAlpha(0);
}

// The result lies within -180 and 180. The lengths of v1 and v2 cancel out, but n must have unit
// length. From the x axis to the y axis about z, the arguments are 1 and 0, which gives 90.
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) {
  return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * kRadiansToDegrees;
}

// Measured from the point's direction to forward, not the other way round, which decides the sign.
float GetAngle(Vec3 world, const Node& center) {
  return AngleSigned(world - center.Position(), kForward, kUp);
}

Vec2 From3DToUI(Vec3 world, const Camera& mainCamera) {
  const Vec2 point = mainCamera.WorldToViewport(world);
  const Node& eye = mainCamera.GetNode();
  const float angle = AngleSigned(eye.Forward(), world - eye.Position(), eye.Up());
  // More than 90 degrees to either side of the view direction means behind the camera.
  if (mainCamera.IsOrthographic() || std::abs(angle) <= 90) return point;
  // A point projected at (0.2, 0.6) is mirrored across the middle and becomes (0.8, -1).
  return {point.y > 0 ? 1 - point.x : point.x, -1};
}

// Three items of size 100 with spacing 10 lie at -110, 0 and 110. For an even count the middle
// falls between two items, so it is computed as a float.
float GetCenteredItemPos(int32_t itemsCount, int32_t itemIndex, float itemSize, float spacing) {
  const float middle = static_cast<float>(itemsCount - 1) / 2;
  return (itemSize + spacing) * (static_cast<float>(itemIndex) - middle);
}

}  // namespace ExtensionMethods

}  // namespace vantor
