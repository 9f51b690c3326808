/*
 * Subscribes to the slider on wake and logs an error for each value change; the handler ignores
 * the value and does not put the slider back.
 */
#include "ui/controls/ui_slider.h"

#include "engine/canvas/controls/slider.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UISlider);

void UISlider::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("slider", _slider);
}

void UISlider::HandleWake() {
  UIBase::HandleWake();
  _moves = _slider->OnValueChanged.Add(
      [](float) { Log::Error(ExtensionMethods::Color("Try move slider", LogColor::kRed)); });
}

}  // namespace vantor
