/*
 * Brings copied nodes into the tree, gives components their start and tick calls, and takes nodes
 * and components out again. Enlist queues a component, StartPending starts it, and Tick calls the
 * started ones. Destroy only notes a due time for DestroyDue, while DestroyNow ends the target at
 * once through End. End moves what it removes to _remains, which DestroyDue empties. Callbacks may
 * change these lists and the tree, so the loops that run them go by index or over copies.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace vantor {

namespace {

// Depth first: if A holds an X and another X follows A, the one inside A is found. An inactive
// node hides all below it.
Ref<Node> FindActive(Node& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (child.Name() == name) return &child;
    if (Ref<Node> below = FindActive(child, name)) return below;
  }
  return nullptr;
}

}  // namespace

Scene::Scene() : _root(new Node("")) {
  // ParentNode hides a node with this flag, so top-level nodes report no parent. With nothing
  // above the root to derive activity from, it is marked active by hand.
  _root->_isSceneRoot = true;
  _root->_isActiveInHierarchy = true;
}

Scene::~Scene() { DestroyAll(); }

Ref<Node> Scene::Find(std::string_view name) { return FindActive(Root(), name); }

void Scene::DestroyDue() {
  // Destroying one thing may doom another, or destroy one that is on the list.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    // The target is taken out before the call, because a callback may append to _doomed and move
    // its entries. Appended ones that are already due go in this same pass.
    if (Time::HasReached(_doomed[i].time)) DestroyNow(std::exchange(_doomed[i].target, nullptr));
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });
  while (!_remains.empty()) std::exchange(_remains, {}).clear();
}

void Scene::DestroyAll() {
  while (_root->ChildCount() > 0 || !_remains.empty()) {
    for (const Ref<Node>& node : _root->Children()) DestroyNow(node);
    DestroyDue();
  }
}

Ref<Node> Scene::Copy(const Node& original, const Placement& placement) {
  CopyMap copies;
  std::unique_ptr<Node> built = CopyNodes(original, copies);
  // A second pass, since a field may refer to something later in the tree. By now the map holds
  // every node and component.
  for (const auto& component :
       original.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    Fields::Copy(*component, static_cast<Component&>(*copies.at(component.Get())), copies);
  }

  Node& copy = (placement.parent ? *placement.parent : Root()).Adopt(std::move(built));
  // A world pose needs the parent in place, and components that wake in RefreshActivity should
  // find the final pose.
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  copy.RefreshActivity();
  return &copy;
}

std::unique_ptr<Node> Scene::CopyNodes(const Node& original, CopyMap& copies) {
  std::unique_ptr<Node> copy(new Node(original._name));
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_isActive = original._isActive;
  copy->_localPosition = original._localPosition;
  copy->_localRotation = original._localRotation;
  copy->_localScale = original._localScale;
  copy->_hasWrittenAngles = original._hasWrittenAngles;
  copy->_writtenAngles = original._writtenAngles;
  copies[&original] = copy.get();

  for (const auto& component : original._components) {
    std::unique_ptr<Component> twin(static_cast<Component*>(CreateSameType(*component).release()));
    twin->_isEnabled = component->_isEnabled;
    copies[component.get()] = twin.get();
    copy->Attach(std::move(twin));
  }
  for (const auto& child : original._children) copy->Adopt(CopyNodes(*child, copies));
  return copy;
}

void Scene::Enlist(Component& component) {
  // A component may be queued here twice; StartPending then skips the second entry because
  // _isStarted is set.
  if (!component._isStarted) _starting.emplace_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component._wantsTick[tick] || std::exchange(component._isListed[tick], true)) continue;
    _ticking[tick].emplace_back(&component);
  }
}

void Scene::StartPending() {
  for (size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    // One that is not running loses its place when the list is cleared, but stays unstarted, so a
    // later Enlist queues it again.
    if (!component || !component->_isRunning || component->_isStarted) continue;
    component->_isStarted = true;
    Guarded([component] { component->HandleStart(); });
  }
  _starting.clear();
}

void Scene::Tick(Component::Tick tick) {
  constexpr void (Component::*kHandlers[])() = {
      &Component::HandleFixedUpdate, &Component::HandleUpdate, &Component::HandleLateUpdate};

  StartPending();
  auto& list = _ticking[tick];
  // The count is fixed first, so components enlisted by a handler wait for the next Tick, where
  // StartPending comes before their first call.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (!component->_isRunning || !component->_wantsTick[tick]) {
      component->_isListed[tick] = false;
      list[i] = nullptr;
    } else if (component->_isStarted) {
      Guarded([&] { (component->*kHandlers[tick])(); });
    }
  }
  std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void Scene::End(Node& node) {
  if (node._isDestroyed) return;
  if (!node._parent) throw InvalidOperationError(node._name + " is not in the scene");
  // Callbacks run while the node is still in the tree. Expire comes after them, so a child they
  // moved elsewhere is spared.
  Notify(node);
  Expire(node);
  _remains.push_back(node.Detach());
}

void Scene::End(Component& component) {
  if (component._isDestroyed) return;
  Notify(component);
  component.Expire();
  auto& components = component._node->_components;
  // Looked up only after Notify, whose callbacks may have shifted the components.
  const auto slot = std::find_if(components.begin(), components.end(),
                                 [&](const auto& other) { return other.get() == &component; });
  _remains.push_back(std::move(*slot));
  components.erase(slot);
}

// A destroy callback may rescue a child by giving it another parent.
void Scene::Notify(Node& node) {
  if (std::exchange(node._isDestroyed, true)) return;
  for (const Ref<Component>& component : node.GetComponents<Component>()) {
    if (component) Notify(*component);
  }
  for (const Ref<Node>& child : node.Children()) {
    if (child && child->_parent == &node) Notify(*child);
  }
}

void Scene::Notify(Component& component) {
  if (std::exchange(component._isDestroyed, true)) return;
  component.Refresh();
  if (component._isAwake) Guarded([&] { component.HandleDestroy(); });
}

// Also tells whatever the destroy callbacks added to the tree.
void Scene::Expire(Node& node) {
  // Those already told return at once from Notify. The size is read each time because a callback
  // may add more.
  for (size_t i = 0; i < node._components.size(); ++i) Notify(*node._components[i]);
  for (size_t i = 0; i < node._children.size(); ++i) Expire(*node._children[i]);
  for (const auto& component : node._components) component->Expire();
  node._isDestroyed = true;
  node._isActiveInHierarchy = false;
  node.Expire();
}

Ref<Node> Instantiate(const Ref<Node>& original, const Placement& placement) {
  return Scene::Copy(*original, placement);
}

void Destroy(const Ref<Object>& target, float delay) {
  // Called at 10 with a delay of 2.5, this notes 12.5; repeated calls add further entries and
  // leave the earlier time in force.
  if (target) Scene::Current()._doomed.push_back({target, Time::Now() + delay});
}

void DestroyNow(const Ref<Object>& target) {
  if (const Ref<Node> node = target.As<Node>()) {
    Scene::Current().End(*node);
  } else if (const Ref<Component> component = target.As<Component>()) {
    Scene::Current().End(*component);
  }
}

}  // namespace vantor
