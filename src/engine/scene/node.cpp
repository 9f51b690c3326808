/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where each one is. A parent
 * owns its children, so moving a node hands its unique_ptr from Detach to Adopt. Activity is
 * pushed down the tree at once by RefreshActivity, whereas poses are pulled: a setter only marks
 * its own node stale, and RefreshPose works out world poses when they are read. Handlers can
 * destroy nodes and components, so loops that call them go over collected Refs and test each one.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace vantor {

namespace {

int NextId() {
  static int last = 0;
  return ++last;
}

// Counts pose writes in every scene; it never repeats, so a node checked at one count is up to date
// for as long as the count stays there.
uint64_t poseWrites = 1;

// An axis that is scaled to nothing has no inverse; it then counts as unscaled.
Vec3 DivideByScale(Vec3 vector, Vec3 scale) {
  for (int i = 0; i < 3; ++i) {
    if (scale[i] != 0) vector[i] /= scale[i];
  }
  return vector;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)), _id(NextId()) {}

Node::~Node() { Expire(); }

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  Node& holder = parent ? *parent : Scene::Root();
  Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // A node this new has no components to wake, so taking over the flag is enough.
  node._isActiveInHierarchy = holder._isActiveInHierarchy;
  return &node;
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw OutOfRangeError("There is no layer " + std::to_string(layer));
  if (std::exchange(_layer, layer) == layer) return;
  for (const Ref<Component>& component : GetComponents<Component>()) {
    if (component && component->_isAwake) Guarded([&] { component->HandleLayerChanged(); });
  }
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) != isActive) RefreshActivity();
}

Ref<Node> Node::Root() {
  Node* root = this;
  while (root->ParentNode()) root = root->_parent;
  return root;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  Node& holder = parent ? *parent : Scene::Root();
  if (&holder == _parent) return;
  if (!_parent) throw InvalidOperationError(_name + " is not in the scene and cannot be moved");
  if (holder.IsInside(*this)) throw InvalidOperationError(_name + " cannot be put below itself");

  // The new local values are worked out while the node still hangs from its old parent, through
  // which its world pose is read. Under a holder of world scale 2, a node of world scale 1 gets a
  // local scale of 0.5.
  if (keep == Keep::World) {
    _localPosition = holder.ToLocal(Position());
    _localScale = DivideByScale(WorldScale(), holder.WorldScale());
    const Quat rotation = glm::normalize(glm::inverse(holder.Rotation()) * Rotation());
    // Setting an equal rotation would needlessly discard the written Euler angles. Position and
    // scale are assigned directly, as Adopt marks the pose stale anyway.
    if (rotation != _localRotation) SetLocalRotation(rotation);
  }
  holder.Adopt(Detach());

  // Components that are already awake hear of the move before RefreshActivity enables or disables
  // anything.
  for (const auto& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    if (component && component->_isAwake) Guarded([&] { component->HandleParentChanged(); });
  }
  RefreshActivity();
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw OutOfRangeError(_name + " has no child " + std::to_string(index));
  }
  return *_children[index];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  int index = 0;
  while (_parent && _parent->_children[index].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
  // Rotating shifts the nodes in between by one place and keeps their order. In A B C D, moving A
  // to 2 gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

// A node counts as inside itself, so SetParent also refuses to make a node its own parent.
bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Resolves one step of the path and leaves the rest to the node found. Of several children with
// one name only the first is followed, even if the rest of the path exists only below another.
Ref<Node> Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node* next = name == "." ? this : name == ".." ? ParentNode() : nullptr;
  for (size_t i = 0; !next && i < _children.size(); ++i) {
    if (_children[i]->_name == name) next = _children[i].get();
  }
  if (!next || slash == std::string_view::npos) return next;
  return next->Find(path.substr(slash + 1));
}

// Searches level by level, so the match nearest to this node wins. The node itself is not a
// candidate.
Ref<Node> Node::FindDescendant(std::string_view name) {
  std::vector<Node*> queue = {this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::string Node::Path() const { return ParentNode() ? _parent->Path() + "/" + _name : _name; }

void Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  _localRotation = glm::normalize(rotation);
  // The angles last written no longer describe this rotation, so LocalEulerAngles goes back to
  // deriving them.
  _hasWrittenAngles = false;
  MarkPoseStale();
}

Vec3 Node::LocalEulerAngles() const {
  return _hasWrittenAngles ? _writtenAngles : ToEuler(_localRotation);
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
  // Must follow SetLocalRotation, which clears the flag. Keeping the angles lets them be read back
  // as written, since many sets of angles give the same rotation.
  _writtenAngles = Vec3(Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360));
  _hasWrittenAngles = true;
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkPoseStale();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(ParentNode() ? _parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
  RefreshPose();
  return _worldRotation;
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(ParentNode() ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::EulerAngles() const { return ToEuler(Rotation()); }

void Node::SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies the scales axis by axis up the tree and takes no account of rotations in between.
Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

// Refers to the node's cached matrix, which a later refresh overwrites; copy it to keep a pose.
const Mat4& Node::WorldMatrix() const {
  RefreshPose();
  return _worldMatrix;
}

Vec3 Node::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

// Undoes each ancestor's pose from the top down, and in each the position, then the rotation, then
// the scale. For an unrotated node at x = 2 with scale 2, a world x of 5 becomes 1.5. No matrix is
// inverted, so a scale of zero does no harm.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = ParentNode() ? _parent->ToLocal(worldPoint) : worldPoint;
  return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

uint32_t Node::PoseVersion() const {
  RefreshPose();
  return _poseVersion;
}

bool Node::Invoke(std::string_view operation, const Value& argument) {
  if (operation == "SetActive") {
    SetActive(argument.As<bool>());
    return true;
  }
  bool wasOffered = false;
  for (const Ref<Component>& component : GetComponents<Component>()) {
    // The compound assignment does not short-circuit, so every component is offered the operation,
    // even after one has taken it.
    if (component) wasOffered |= Fields::Invoke(*component, operation, argument);
  }
  return wasOffered;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  // Versions are counted per node, so the new parent's may happen to equal the old one's; the mark
  // forces a fresh pose all the same.
  child->MarkPoseStale();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto slot = _parent->_children.begin() + SiblingIndex();
  // Moved out first, as erasing a slot that still owned the node would destroy it.
  std::unique_ptr<Node> self = std::move(*slot);
  _parent->_children.erase(slot);
  _parent = nullptr;
  return self;
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Refresh reads the node, and on an active one it wakes and enables the component at once.
  component->_node = this;
  _components.emplace_back(std::move(component))->Refresh();
}

// The whole subtree wakes before any of it is enabled.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Wake();
  }
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  const bool isActive = _isActive && _parent && _parent->_isActiveInHierarchy;
  // Where the flag stays the same, nothing below can change either, so the walk stops. All flags
  // are settled before RefreshActivity calls a handler.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : _components) affected.emplace_back(component.get());
  for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

// Descendants are not visited; they notice the change when their parent's version differs from the
// one they recorded.
void Node::MarkPoseStale() {
  _isPoseStale = true;
  ++poseWrites;
}

void Node::RefreshPose() const {
  // While no pose has been written anywhere since the last check, a read costs just this
  // comparison.
  if (_checkedAtWrite == poseWrites) return;
  const Node* parent = ParentNode();
  if (parent) parent->RefreshPose();
  _checkedAtWrite = poseWrites;
  const uint32_t parentVersion = parent ? parent->_poseVersion : 0;
  // Skips the work if neither this node nor its parent has changed. If the parent went from
  // version 4 to 5, a child that recorded 4 recomputes and raises its own version, which passes
  // the change on to its children.
  if (!_isPoseStale && _parentPoseVersion == parentVersion) return;

  _worldMatrix = glm::mat4_cast(_localRotation);
  // Scaling the columns applies the scale before the rotation, the order that ToLocal undoes.
  for (int i = 0; i < 3; ++i) _worldMatrix[i] *= _localScale[i];
  _worldMatrix[3] = Vec4(_localPosition, 1);
  _worldRotation = _localRotation;
  if (parent) {
    _worldMatrix = parent->_worldMatrix * _worldMatrix;
    _worldRotation = parent->_worldRotation * _localRotation;
  }
  _parentPoseVersion = parentVersion;
  _isPoseStale = false;
  ++_poseVersion;
}

}  // namespace vantor
