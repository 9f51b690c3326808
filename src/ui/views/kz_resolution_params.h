#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class CanvasScaler;

// How the screen (current) compares with the resolution that the layouts are made for (previous).
class KzResolutionParams : public Object {
 public:
  KzResolutionParams(Vec2 screen, Vec2 reference, const Ref<CanvasScaler>& scaler);

  // Layout units to a pixel when the scaler fits just the width or just the height; else 0.
  float difWidth() const;
  float difHeight() const;

  std::string ToString() const override;

  Vec2 current;
  Vec2 previous;
  Vec2 dif;
  int32_t proportionalWidth = 0;
  int32_t expectedHeight = 0;
  float expectedHeightPercent = 0;
  float matchHeightDifHeight = 1;
  float matchWidthDifWidth = 1;
  float matchHeightDifWidth = 0;
  float matchWidthDifHeight = 0;
  int32_t proportionalWidthForWidthScreen = 0;
  int32_t difference = 0;
  float widthPercent = 0;
  float differencePercent = 0;
  float correctionX = 0;
  bool clampedX = false;
  bool clampedY = false;
  int32_t fitInHeight = 0;
  float fitInHeightPercent = 0;
  Ref<CanvasScaler> canvasScaler;

 private:
  bool Matches(float factor) const;
};

}  // namespace vantor
