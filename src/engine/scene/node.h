#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"

namespace vantor {

// Which pose a node keeps when it gets another parent.
enum class Keep { World, Local };

// Whether a search below a node enters inactive nodes. The node itself is always searched.
enum class Search { ActiveOnly, IncludeInactive };

// A named place in the scene with a pose, ordered children and components. Make one with
// Node::Create or Instantiate and end it with Destroy ("engine/scene/scene.h").
class Node final : public Object {
 public:
  // An active node with the identity pose, at the top of the scene unless given a parent.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  // Unique among the nodes of this launch.
  int Id() const { return _id; }
  std::string ToString() const override { return _name; }

  // The node's own flag, and whether it and all above it are active in the scene.
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  // Hierarchy. A node at the top of the scene has no parent.
  Ref<Node> Parent() const { return ParentNode(); }
  Ref<Node> Root();
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws OutOfRangeError.
  Node& Child(int index) const;
  // A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  // Under the same parent, which may be the top of the scene.
  bool IsSiblingOf(const Node& other) const { return _parent == other._parent; }
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;
  // A direct child by name, or a path of names, "." and "..".
  Ref<Node> Find(std::string_view path);
  // The nearest node of that name at any depth below.
  Ref<Node> FindDescendant(std::string_view name);
  // The names from the top down to this node, for messages.
  std::string Path() const;

  // Pose relative to the parent. Local angles read back as written, wrapped into 0..360.
  const Vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 position);
  const Quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale);

  // Pose in the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Differs from its last reading whenever the world pose may have changed since.
  uint32_t PoseVersion() const;

  // The new component wakes inside the call if the node is active.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> AddComponent(Args&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

  // Look-up by class or interface: on this node, on it and below (depth first), on it and above.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(index); }

  // Calls a named operation (Fields::Operation) on every component that offers it; the node itself
  // offers "SetActive". False when none does.
  bool Invoke(std::string_view operation, const Value& argument = {});

 private:
  friend class Scene;
  friend class TemplateBuilder;

  explicit Node(std::string name);

  Node* ParentNode() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void MarkPoseStale();
  void RefreshPose() const;

  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found, std::optional<Search> below) const;

  Node* _parent = nullptr;
  // The world pose is worked out when read. A write marks only the node written to; a read checks
  // the ancestors, unless no pose anywhere has been written since this node was last read.
  mutable uint64_t _checkedAtWrite = 0;
  mutable uint32_t _poseVersion = 0;
  mutable uint32_t _parentPoseVersion = 0;
  mutable bool _isPoseStale = true;
  bool _isSceneRoot = false;
  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  bool _isDestroyed = false;

  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Quat _worldRotation;
  mutable Mat4 _worldMatrix;
  // The local rotation as last written in angles, while _hasWrittenAngles says that it still is.
  Vec3 _writtenAngles;
  bool _hasWrittenAngles = false;

  std::string _name;
  std::string _tag;
  int _layer = 0;
  int _id;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
Ref<T> Node::GetComponent() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetComponentInChildren(Search search) const {
  if (Ref<T> own = GetComponent<T>()) return own;
  for (const auto& child : _children) {
    if (search == Search::ActiveOnly && !child->_isActive) continue;
    if (Ref<T> below = child->GetComponentInChildren<T>(search)) return below;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->_parent) {
    if (Ref<T> match = node->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
  std::vector<Ref<T>> found;
  CollectComponents(found, std::nullopt);
  return found;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(Search search) const {
  std::vector<Ref<T>> found;
  CollectComponents(found, search);
  return found;
}

template <class T>
void Node::CollectComponents(std::vector<Ref<T>>& found, std::optional<Search> below) const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  if (!below) return;
  for (const auto& child : _children) {
    if (*below == Search::IncludeInactive || child->_isActive) {
      child->CollectComponents(found, below);
    }
  }
}

}  // namespace vantor
