#pragma once

#include <optional>

#include "engine/canvas/anchor.h"
#include "engine/canvas/insets.h"
#include "engine/scene/component.h"

namespace vantor {

// A node's rectangle inside its parent's, with y up. The pivot is the node's origin. Anchors,
// offsets and the node's own position are views of one state: write any, and read any right away.
class RectTransform : public Component {
 public:
  // Adds one to a node that has none.
  static Ref<RectTransform> Of(Node& node);

  // Fractions of the parent's rectangle. Changing them keeps the anchored position and size delta.
  Vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 anchor);
  // A fraction of the own rectangle.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  // From the lower left anchor to the lower left corner, and likewise for the upper right.
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 offset);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // In the node's own space.
  Rect LocalRect() const;
  // The upright box around the corners. On a canvas, world units are pixels of the picture.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 point) const;

  // Empty when the parent has no rectangle.
  Ref<RectTransform> ParentRect() const;
  // Whether the parent's layout leaves this rectangle alone.
  bool IgnoresLayout() const { return _ignoreLayout; }

  // Brings the node's position and the anchored position into agreement.
  void Reconcile() const;

  void Describe(Fields& fields) override;
  void AfterLoad() override;

 protected:
  void HandleWake() override;
  void HandleParentChanged() override;

 private:
  Rect ParentArea() const;
  void Change(Vec2& member, Vec2 value);
  void SetOffsets(Vec2 min, Vec2 max);
  void ReconcileTree() const;
  void ApplyPreset();
  void ApplyMargins();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta;
  mutable Vec2 _anchoredPosition;
  bool _ignoreLayout = false;

  // Only while loading.
  std::optional<Anchor> _preset;
  std::optional<Insets> _margins;

  // As of the last agreement; a node found elsewhere has been moved by someone else since.
  mutable Vec2 _placedAt;
  mutable Vec2 _placedFrom;
  mutable Vec2 _placedBy;
  mutable int _placedUnder = -1;
};

}  // namespace vantor
