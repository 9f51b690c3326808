#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "foundations/extensions/scene_helpers.h"

namespace vantor {

class Sprite;

namespace KzToolBox {

// The target name by which an animation means the whole view rather than one child.
inline constexpr std::string_view WholeViewAnimationTarget = "Entire";

inline Ref<Node> FindDeepChild(Node& aParent, std::string_view aName) {
  return ExtensionMethods::FindRecursively(aParent, aName);
}

// Appends the topmost T of each branch below the node, or all of them.
template <class T>
void GetChildObjects(const Node& node, std::vector<Ref<T>>& list, bool allOfThem = false) {
  for (const Ref<Node>& child : node.Children()) {
    const Ref<T> found = child->GetComponent<T>();
    if (found) list.push_back(found);
    if (!found || allOfThem) GetChildObjects(*child, list, allOfThem);
  }
}

// Never one on the node itself.
template <class T>
Ref<T> GetParentObject(const Node& node) {
  return node.Parent() ? node.Parent()->GetComponentInParent<T>() : nullptr;
}

// What the main camera's ray through a point of the screen meets first. With `ignore` it passes
// through the layer "IgnoreRaycast", where the layer table has one.
std::optional<RayHit> RayCastHit(Vec2 input, bool ignore = true);
bool RayCastHit(Vec2 input, const Node& go);

// From "UI/Icons/Elements/"; empty when there is no such sprite.
std::shared_ptr<Sprite> LoadSprite(std::string_view name);
bool GetResourceSprite(std::string_view name, std::shared_ptr<Sprite>& sprite);
std::shared_ptr<Sprite> GetEmptySprite();

constexpr float ResolutionScale() { return 1; }

// In real seconds since the start.
void StoreClickTime();
float LastClickTime();

}  // namespace KzToolBox

}  // namespace vantor
