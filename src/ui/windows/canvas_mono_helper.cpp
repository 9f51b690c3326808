/*
 * Fits the interface to the screen at start and again when the screen width changes. Fit() records
 * the resolution, turns the reference if needed, and then applies the scale and the safe area,
 * both of which depend on that reference.
 */
#include "ui/windows/canvas_mono_helper.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CanvasMonoHelper);

// The longer screen side decides: a 1080 by 2400 screen against 1080 by 1920 gives 2400 / 1920 =
// 1.25.
float CanvasMonoHelper::ScaleFactor() const {
  const Vec2 ratio = Screen::Current().Size() / _referenceResolution;
  return Horizontal() ? ratio.x : ratio.y;
}

bool CanvasMonoHelper::Horizontal() const {
  const Vec2 screen = Screen::Current().Size();
  return screen.y < screen.x;
}

void CanvasMonoHelper::CheckRes() {
  const Vec2 screen = Screen::Current().Size();
  // The product is negative only when one is wide and the other tall. A square on either side
  // gives 0 and swaps nothing.
  if ((screen.x - screen.y) * (_referenceResolution.x - _referenceResolution.y) < 0) SwitchRef();
}

void CanvasMonoHelper::ApplySafeArea() {
  _canvasScaler->SetScaleFactor(ScaleFactor());

  const Rect safe = Screen::Current().SafeArea();
  // Screen pixels become canvas units: at a scale of 1.25, a safe height of 2280 becomes 1824, and
  // the 1.35 coefficient then makes it 2462.4.
  Vec2 size = safe.size / ScaleFactor();
  for (int axis = 0; axis < 2; ++axis) {
    if (safe.size[axis] != Screen::Current().Size()[axis]) size[axis] *= _coefficients[axis];
  }
  for (const Ref<RectTransform>& rect : {_debugTransform, GetRectTransform()}) {
    // Either rectangle may be absent; the other is still fitted.
    if (!rect) continue;
    rect->SetAnchoredPosition(safe.position);
    rect->SetSizeDelta(size);
  }
}

void CanvasMonoHelper::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("canvasScaler", _canvasScaler);
  fields("referenceResolution", _referenceResolution);
  fields("coefficients", _coefficients);
  fields("debugTransform", _debugTransform);
}

void CanvasMonoHelper::HandleStart() { Fit(); }

void CanvasMonoHelper::HandleUpdate() {
  if (_canvasScaler && _lastResolution.x != Screen::Current().Size().x) Fit();
}

void CanvasMonoHelper::Fit() {
  _lastResolution = Screen::Current().Size();
  // Must precede ApplySafeArea(), since ScaleFactor() divides by the reference resolution.
  CheckRes();
  ApplySafeArea();
}

}  // namespace vantor
