#pragma once

#include <vector>

#include "engine/canvas/controls/control.h"
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"

namespace vantor {

class RectTransform;

// A value in a range, growing from left to right. It moves the anchors of its fill and its handle
// within their parents; a fill that is a filled image gets the fill amount instead.
class Slider : public Control, public IDragHandler {
 public:
  // Only for a real change.
  Event<float> OnValueChanged;

  float GetValue() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);
  float MaxValue() const { return _max; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;

 private:
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _isWholeNumbers = false;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  std::vector<BoundCall> _boundCalls;
};

}  // namespace vantor
