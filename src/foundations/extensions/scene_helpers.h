#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundations/statics/sender.h"

namespace vantor {

class Camera;

namespace ExtensionsBase {

// Keeps the scale.
void SetParentAndReset(Node& one, const Ref<Node>& parent);
// Gives the first the world pose of the second.
void SetSame(Node& one, const Node& another);

constexpr Vec3 NoY(Vec3 value) { return {value.x, 0, value.z}; }
constexpr Vec3 ResetY(Vec3 value) { return NoY(value); }

}  // namespace ExtensionsBase

namespace ExtensionMethods {

// The name of a node, or of a component's node; "NULL" for one that is missing or destroyed.
std::string GetName(const Ref<Object>& target);

template <class T>
Ref<T> GetOrAdd(Node& node) {
  const Ref<T> existing = node.GetComponent<T>();
  return existing ? existing : node.AddComponent<T>();
}

template <class T>
void AddSubscriberFromChildren(const Component& component, ISender& sender) {
  if (const Ref<T> found = component.GetNode().GetComponentInChildren<T>()) {
    sender.AddSubscriber(found);
  }
}

// For the node and all below it.
void SetLayer(const Ref<Node>& node, int layer);

// Also resets the scale.
void SetParent(Node& node, const Ref<Node>& parent, Vec3 localPosition, Vec3 localEuler);
void SetParentEmpty(Node& node, const Ref<Node>& parent);

// Depth first, but a node's own children come before anything deeper.
Ref<Node> FindRecursively(Node& node, std::string_view name);
// The topmost match on every branch; a node with a matching child is searched no further.
std::vector<Ref<Node>> FindRecursivelyArray(const Ref<Node>& node, std::string_view name);

// Stops the node's animator and makes its canvas group transparent.
void DisableUI(Node& node);

// Degrees from v1 to v2 about n.
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n);
float GetAngle(Vec3 world, const Node& center);

// The viewport point, 0 to 1; for a point behind the camera, one below the picture.
Vec2 From3DToUI(Vec3 world, const Camera& mainCamera);

// The place of one item in a row that is centred on 0.
float GetCenteredItemPos(int32_t itemsCount, int32_t itemIndex, float itemSize, float spacing);

}  // namespace ExtensionMethods

}  // namespace vantor
