#pragma once

#include "engine/canvas/input/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"

namespace vantor {

// What becomes of content that is taken past an end.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
VANTOR_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

// Lets the player drag its content about inside a viewport, which is the content's parent. Put a
// RectClip on the viewport to hide the rest.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  // With the normalised position, late in each frame in which that changed, whoever changed it.
  Event<Vec2> OnValueChanged;

  const Ref<RectTransform>& GetContent() const { return _content; }
  Ref<RectTransform> Viewport() const { return _content->ParentRect(); }
  bool IsHorizontal() const { return _isHorizontal; }

  // 0 shows the content's left or bottom end and 1 the other; not clamped. Setting it stops any
  // coasting along that axis.
  Vec2 NormalizedPosition() const;
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);
  void StopMovement() { _velocity = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleDisable() override;

 private:
  // The lowest and highest anchored positions at which the content still covers the viewport.
  struct Travel {
    Vec2 min;
    Vec2 max;
  };

  void HandleLateUpdate() override;

  Travel GetTravel() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 Freedom() const;
  Vec2 ToViewport(Vec2 point) const;
  void Coast(float seconds);

  Ref<RectTransform> _content;
  bool _isHorizontal = true;
  bool _isVertical = false;
  ScrollMovement _movement = ScrollMovement::Elastic;
  bool _hasInertia = true;
  // The part of the speed that is left after a second of coasting.
  float _deceleration = 0.135f;
  float _wheelStep = 120;

  bool _isDragging = false;
  Vec2 _grabPoint;
  Vec2 _grabPosition;
  Vec2 _velocity;
  Vec2 _lastPosition;
  std::optional<Vec2> _lastReported;
};

}  // namespace vantor
