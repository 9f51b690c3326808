/*
 * Works out the pixels per layout unit from the screen size, or from a factor set outright.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/canvas.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CanvasScaler);

namespace {

constexpr float kLeastFactor = 0.01f;

}  // namespace

float CanvasScaler::ScaleFactor() const {
  const Vec2 fit = Screen::Current().Size() / _referenceResolution;
  // With the default reference, a 1080 by 2400 screen fits 1 and 1.25, and match 1 takes 1.25. The
  // floor keeps FitToScreen from dividing by zero.
  return std::max(kLeastFactor, _scaleFactor.value_or(Lerp(fit.x, fit.y, _match)));
}

void CanvasScaler::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  if (const auto canvas = GetNode().GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::Describe(Fields& fields) {
  fields("referenceResolution", _referenceResolution);
  fields("match", _match);
  fields("scaleFactor", _scaleFactor);
}

}  // namespace vantor
