/*
 * Keeps a rectangle's anchored position and its node's local position in step, whichever of them
 * was written. Reconcile compares the node with the last agreement, turns a move made from
 * elsewhere into a new anchored position, and otherwise puts the node where anchors, pivot and
 * parent rectangle say. Setters that change a value reconcile before writing, to take in a pending
 * move, and again afterwards. Changes of anchors, pivot or size also go down the tree, because
 * child rectangles are measured from this one.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RectTransform);

Ref<RectTransform> RectTransform::Of(Node& node) {
  if (const auto rect = node.GetComponent<RectTransform>()) return rect;
  return node.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }

void RectTransform::SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }

void RectTransform::SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

Vec2 RectTransform::AnchoredPosition() const {
  Reconcile();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Takes in a pending move of the node first; otherwise the second call would find that move and
  // overwrite the new position with it.
  Reconcile();
  _anchoredPosition = position;
  Reconcile();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) { Change(_sizeDelta, sizeDelta); }

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

void RectTransform::SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + _sizeDelta; }

void RectTransform::SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

Vec2 RectTransform::Size() const {
  if (_anchorMin == _anchorMax) return _sizeDelta;
  // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180. The parent's size may
  // in turn depend on its own parent, so this can climb several levels.
  return ParentArea().size * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentArea().size * (_anchorMax - _anchorMin));
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * _pivot, size};
}

Rect RectTransform::WorldRect() const {
  Reconcile();
  const Rect local = LocalRect();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  // A rotated node can have its extremes at any corner, so all four are converted.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = GetNode().ToWorld({local.position + local.size * corner, 0});
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max - min};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  // The box also rules out a node scaled to nothing, which has no space of its own.
  const Rect box = WorldRect();
  if (box.size.x <= 0 || box.size.y <= 0 || !box.Contains(point)) return false;
  // The upright box of a rotated rectangle covers more than the rectangle, so the point is tested
  // again in the node's own space.
  return LocalRect().Contains(GetNode().ToLocal({point, GetNode().Position().z}));
}

Ref<RectTransform> RectTransform::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Reconcile() const {
  Node& node = GetNode();
  const Rect area = ParentArea();
  const Vec2 origin = area.position + area.size * glm::mix(_anchorMin, _anchorMax, _pivot);
  const int parentId = node.Parent() ? node.Parent()->Id() : 0;
  const Vec3 local = node.LocalPosition();

  const bool wasMoved = Vec2(local) != _placedAt;
  // A move is measured from the origin it was made under. A node written to 80 with its origin at
  // 50 gets an anchored position of 30; if the origin is 70 by now, the node goes on to 100. After
  // a change of parent the old origin belongs to another space, so the current one serves.
  const Vec2 oldOrigin = parentId == _placedUnder ? _placedFrom : origin;
  if (wasMoved) _anchoredPosition = Vec2(local) - oldOrigin;

  // A position that was written stays exactly as written, free of rounding.
  const bool isSettled = wasMoved && origin == oldOrigin;
  if (isSettled) {
    _placedAt = local;
  } else if (parentId != _placedUnder || origin != _placedFrom || _anchoredPosition != _placedBy) {
    _placedAt = origin + _anchoredPosition;
    node.SetLocalPosition({_placedAt, local.z});
  }
  _placedBy = _anchoredPosition;
  _placedFrom = origin;
  _placedUnder = parentId;
}

void RectTransform::Describe(Fields& fields) {
  fields("anchor", _preset);
  // Spread before the anchors and pivot are read, so that values given for those replace the
  // preset's.
  ApplyPreset();
  fields("anchorMin", _anchorMin);
  fields("anchorMax", _anchorMax);
  fields("pivot", _pivot);
  fields("position", _anchoredPosition);
  fields("size", _sizeDelta);
  fields("margins", _margins);
  fields("ignoreLayout", _ignoreLayout);
}

void RectTransform::AfterLoad() {
  // Margins depend on the final anchors and pivot, so they wait until all fields are read.
  ApplyMargins();
  // Counts the node's position as agreed, or the first Reconcile would take it for a move and
  // overwrite the loaded anchored position.
  _placedAt = GetNode().LocalPosition();
}

void RectTransform::HandleWake() { ReconcileTree(); }

void RectTransform::HandleParentChanged() { Reconcile(); }

Rect RectTransform::ParentArea() const {
  const Ref<RectTransform> parent = ParentRect();
  return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::Change(Vec2& member, Vec2 value) {
  if (member == value) return;
  // Settles a pending move while the old value still determines the origin.
  Reconcile();
  member = value;
  ReconcileTree();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta goes first because the position is computed from it: offsets 10 and 60 with
  // pivot 0.5 give a delta of 50 and a position of 35.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::ReconcileTree() const {
  Reconcile();
  const Node& node = GetNode();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const auto child = node.Child(i).GetComponent<RectTransform>()) child->ReconcileTree();
  }
}

void RectTransform::ApplyPreset() {
  if (!_preset) return;
  const Rect span = AnchorSpan(*std::exchange(_preset, std::nullopt));
  _anchorMin = span.position;
  _anchorMax = span.Max();
  _pivot = span.Center();
}

void RectTransform::ApplyMargins() {
  if (!_margins) return;
  const Insets margins = *std::exchange(_margins, std::nullopt);
  for (const int axis : {0, 1}) {
    // Margins apply only to an axis whose anchors differ. Left 10 and right 30 with pivot 0.5 give
    // a size delta of -40 and a position of 10 - 20 = -10.
    if (_anchorMin[axis] == _anchorMax[axis]) continue;
    _sizeDelta[axis] = -margins.Total()[axis];
    _anchoredPosition[axis] = margins.Lower()[axis] + _sizeDelta[axis] * _pivot[axis];
  }
}

}  // namespace vantor
