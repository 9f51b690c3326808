#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/node.h"

namespace vantor {

// Where a copy goes. What is left out stays as the original has it locally.
struct Placement {
  Ref<Node> parent = {};
  // In the world.
  std::optional<Vec3> position = {};
  std::optional<Quat> rotation = {};
};

// Owns every live node and calls their components.
class Scene : public EngineOwned<Scene> {
 public:
  Scene();
  ~Scene();

  // The unnamed node that holds the top-level ones; search the whole scene from it.
  static Node& Root() { return *Current()._root; }
  // The first active node of that name at any depth.
  static Ref<Node> Find(std::string_view name);

  // The frame loop's side.
  void FixedUpdate() { Tick(Component::kFixedTick); }
  void Update() { Tick(Component::kUpdateTick); }
  void LateUpdate() { Tick(Component::kLateTick); }
  void DestroyDue();
  void DestroyAll();

 private:
  friend class Component;
  friend Ref<Node> Instantiate(const Ref<Node>& original, const Placement& placement);
  friend void Destroy(const Ref<Object>& target, float delay);
  friend void DestroyNow(const Ref<Object>& target);

  struct Doomed {
    Ref<Object> target;
    double time;
  };

  static Ref<Node> Copy(const Node& original, const Placement& placement);
  static std::unique_ptr<Node> CopyNodes(const Node& original,
                                         std::unordered_map<const Object*, Object*>& copies);
  void Enlist(Component& component);
  void StartPending();
  void Tick(Component::Tick tick);
  void End(Node& node);
  void End(Component& component);
  static void Notify(Node& node);
  static void Notify(Component& component);
  static void Expire(Node& node);

  std::unique_ptr<Node> _root;
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _ticking[Component::kTickCount];
  std::vector<Doomed> _doomed;
  // Destroyed, but kept in memory until the frame ends, since their code may be on the stack.
  std::vector<std::unique_ptr<Object>> _remains;
};

// Copies a template or a live subtree, pointing references inside it at the copies. An active copy
// wakes inside the call.
Ref<Node> Instantiate(const Ref<Node>& original, const Placement& placement = {});

// Copies the component's node and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
  const Ref<Node> copy = Instantiate(Ref<Node>(&original->GetNode()), placement);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Destroys a node with all below it, or one component, at the end of the frame in which the delay
// (game seconds) runs out. Parents are told first. An empty target is ignored.
void Destroy(const Ref<Object>& target, float delay = 0);
void DestroyNow(const Ref<Object>& target);

}  // namespace vantor
