/*
 * Scrolls by changing the content's anchored position, through a drag, the wheel or coasting, with
 * GetTravel giving the ends. A drag works from the point and position stored at its start, while
 * HandleLateUpdate measures the speed that Coast spends after release. The same late step compares
 * the normalised position with the last one reported, so OnValueChanged comes at most once per
 * update, whatever moved the content.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ScrollView);

namespace {

// Rates are per second, and distances units of layout.
constexpr float kSpringRate = 14;
// At 60 frames a second, 20 / 60 or a third of the gap to the newly measured speed closes in each
// frame.
constexpr float kVelocityFollowRate = 20;
constexpr float kRestDistance = 0.01f;
constexpr float kRestSpeed = 2;
constexpr float kRubberStiffness = 0.55f;

// Gives way ever less, and never by more than the viewport's size.
Vec2 Rubber(Vec2 pull, Vec2 viewport) {
  // In a viewport of 1000, a pull of 1000 gives 550 / 1.55, about 355.
  return pull * kRubberStiffness / (1.0f + glm::abs(pull) * kRubberStiffness / viewport);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)};
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const int i = static_cast<int>(axis);
  const Travel travel = GetTravel();
  const float length = travel.max[i] - travel.min[i];
  const float travelled = travel.max[i] - _content->AnchoredPosition()[i];
  // Content that fits leaves no length to divide by, so the answer is one end or the other.
  if (length < kRestDistance) return travelled > kRestDistance ? 1 : 0;
  return travelled / length;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const int i = static_cast<int>(axis);
  const Travel travel = GetTravel();
  Vec2 anchored = _content->AnchoredPosition();
  // Runs from max to min because the content moves against the view: at max its left or bottom end
  // shows.
  anchored[i] = LerpUnclamped(travel.max[i], travel.min[i], position);
  _content->SetAnchoredPosition(anchored);
  _velocity[i] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  // Viewport coordinates are in layout units like the anchored position, so the content keeps pace
  // with the pointer at any canvas scale.
  _grabPoint = ToViewport(event.pressPosition);
  _grabPosition = _lastPosition = _content->AnchoredPosition();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  const Vec2 wanted = _grabPosition + (ToViewport(event.position) - _grabPoint) * Freedom();
  const Vec2 overshoot = Overshoot(wanted);
  // Goes back to the end first, then Elastic adds a softened part of the overshoot. Since wanted
  // is measured from the grab, the softening does not pile up over events.
  Vec2 position = wanted - overshoot;
  if (_movement == ScrollMovement::Elastic) {
    position += Rubber(overshoot, glm::max(Viewport()->Size(), 1.0f));
  }
  _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _isDragging = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  // With both axes free, the wheel scrolls vertically. It gets no rubber: Elastic stops at the
  // ends just as Clamped does.
  const Vec2 step = _isVertical ? Vec2(0, -_wheelStep) : Vec2(_wheelStep, 0) * Freedom();
  const Vec2 wanted = _content->AnchoredPosition() + step * event.wheel;
  _content->SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollView::Describe(Fields& fields) {
  fields("content", _content);
  fields("horizontal", _isHorizontal);
  fields("vertical", _isVertical);
  fields("movement", _movement);
  fields("inertia", _hasInertia);
  fields("deceleration", _deceleration);
  fields("wheelStep", _wheelStep);
}

void ScrollView::HandleDisable() {
  _isDragging = false;
  StopMovement();
}

void ScrollView::HandleLateUpdate() {
  if (!_content) return;
  const float seconds = Time::UnscaledDelta();
  if (!_isDragging) {
    // Without inertia the velocity is still the zero set on grabbing, so Coast has only the
    // overshoot to deal with.
    Coast(seconds);
  } else if (_hasInertia && seconds > 0) {
    const Vec2 velocity = (_content->AnchoredPosition() - _lastPosition) / seconds;
    _velocity = Lerp(_velocity, velocity, seconds * kVelocityFollowRate);
  }
  _lastPosition = _content->AnchoredPosition();

  const Vec2 normalized = NormalizedPosition();
  if (std::exchange(_lastReported, normalized) != normalized) OnValueChanged.Raise(normalized);
}

// Content smaller than the viewport rests where its pivot meets the same point of the viewport.
ScrollView::Travel ScrollView::GetTravel() const {
  const Rect view = Viewport()->LocalRect();
  const Vec2 anchored = _content->AnchoredPosition();
  const Vec2 size = glm::max(_content->Size(), view.size);
  const Vec2 corner = Vec2(_content->GetNode().LocalPosition()) - size * _content->Pivot();
  // Here corner - anchored is the low corner at anchored position zero, so max brings that corner
  // onto the viewport's. With both at 0, a view of 100 and content of 300, travel is -200 to 0.
  const Vec2 max = view.position - (corner - anchored);
  return {max - (size - view.size), max};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (_movement == ScrollMovement::Unrestricted) return {};
  const Travel travel = GetTravel();
  return (position - glm::clamp(position, travel.min, travel.max)) * Freedom();
}

Vec2 ScrollView::Freedom() const { return Vec2(_isHorizontal, _isVertical); }

Vec2 ScrollView::ToViewport(Vec2 point) const { return Viewport()->GetNode().ToLocal({point, 0}); }

void ScrollView::Coast(float seconds) {
  // A power keeps the decay independent of the frame rate: two half-second steps leave 0.135 of
  // the speed, as one full second does.
  _velocity *= std::pow(_deceleration, seconds);
  if (glm::length(_velocity) < kRestSpeed) StopMovement();

  Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
  const Vec2 overshoot = Overshoot(position);
  // Elastic keeps about 0.79 of the overshoot over 1/60 second. Clamped keeps none, so the content
  // snaps to the end and loses its speed.
  const float kept = _movement == ScrollMovement::Elastic ? std::exp(-kSpringRate * seconds) : 0;
  for (const int i : {0, 1}) {
    if (std::abs(overshoot[i]) < kRestDistance) continue;
    position[i] -= overshoot[i] * (1 - kept);
    _velocity[i] *= kept * kept;
  }
  _content->SetAnchoredPosition(position);
}

}  // namespace vantor
