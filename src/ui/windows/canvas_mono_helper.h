#pragma once

#include "engine/core/math.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class CanvasScaler;

// Scales the interface to the screen, and fits its own rectangle to the safe area.
class CanvasMonoHelper : public UIBase {
 public:
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  float ScaleFactor() const;
  bool Horizontal() const;

  // Turns the reference resolution the way the screen lies.
  void CheckRes();
  void SwitchRef() { std::swap(_referenceResolution.x, _referenceResolution.y); }
  void ApplySafeArea();

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleUpdate() override;

 private:
  void Fit();

  Ref<CanvasScaler> _canvasScaler;
  Vec2 _referenceResolution{1080, 1920};
  // Enlarge an axis on which the safe area is smaller than the screen.
  Vec2 _coefficients{1.5f, 1.35f};
  Ref<RectTransform> _debugTransform;
  Vec2 _lastResolution;
};

}  // namespace vantor
