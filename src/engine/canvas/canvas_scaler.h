#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

// Scales the root canvas on its node so that the reference resolution fills the picture, until it
// is given a scale factor outright.
class CanvasScaler : public Component {
 public:
  float ScaleFactor() const;
  void SetScaleFactor(float factor);

  Vec2 ReferenceResolution() const { return _referenceResolution; }
  // 0 fits the width and 1 the height.
  float Match() const { return _match; }

  void Describe(Fields& fields) override;

 private:
  Vec2 _referenceResolution{1080, 1920};
  float _match = 1;
  std::optional<float> _scaleFactor;
};

}  // namespace vantor
