/*
 * Holds a value within its range and mirrors it in the fill and the handle. Pointer down counts as
 * a first drag, so a press anywhere on the track moves the value there.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Slider);

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after rounding and clamping, so dragging past an end or within one whole step raises
  // nothing.
  if (_value == before) return;
  InvokeAll(_boundCalls, _value);
  OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  _value = Clamp(_isWholeNumbers ? RoundEven(value) : value, _min, _max);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanAct()) return;
  // The handle's anchors run between its parent's edges, so the pointer is measured against the
  // same edges.
  const auto track = _handle ? _handle->ParentRect() : RectTransform::Of(GetNode());
  const Rect area = track->WorldRect();
  // On a track from 100 to 300, a pointer at 150 gives 0.25: in a range of 0 to 10 that is 2.5, or
  // 2 in whole numbers.
  SetValue(Lerp(_min, _max, InverseLerp(area.position.x, area.Max().x, event.position.x)));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", _value);
  fields("min", _min);
  fields("max", _max);
  fields("wholeNumbers", _isWholeNumbers);
  fields("fill", _fill);
  fields("handle", _handle);
  fields("onValueChanged", _boundCalls);
}

// Brings the loaded value into range and shows it, without calling listeners.
void Slider::HandleWake() { SetValueSilently(_value); }

void Slider::ShowValue() {
  const float fraction = InverseLerp(_min, _max, _value);
  if (_handle) {
    _handle->SetAnchorMin({fraction, _handle->AnchorMin().y});
    _handle->SetAnchorMax({fraction, _handle->AnchorMax().y});
  }
  if (!_fill) return;

  const auto image = _fill->GetNode().GetComponent<Image>();
  if (image && image->Type() == ImageType::Filled) {
    image->SetFillAmount(fraction);
  } else {
    _fill->SetAnchorMax({fraction, _fill->AnchorMax().y});
  }
}

}  // namespace vantor
