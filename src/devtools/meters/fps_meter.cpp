/*
 * Fits a ready-made rate text into the label through a format that content can replace, and shows
 * or hides the meter by switching its whole node.
 */
#include "devtools/meters/fps_meter.h"

#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(FpsMeter);

void FpsMeter::SetIsActive(bool isActive) { GetNode().SetActive(isActive); }

void FpsMeter::SetFpsLabelText(const std::string& text) {
  _fpsLabel->SetText(Format(_fpsLabelFormat, text));
}

void FpsMeter::Describe(Fields& fields) {
  fields("fpsLabel", _fpsLabel);
  fields("fpsLabelFormat", _fpsLabelFormat);
}

}  // namespace vantor
