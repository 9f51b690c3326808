/*
 * Compares a screen size with the reference size of the layouts, working the derived fields out
 * once in the constructor. difWidth and difHeight ask the scaler for its match again at each call.
 * Later changes to current or previous do not reach the derived fields.
 */
#include "ui/views/kz_resolution_params.h"

#include <algorithm>

#include "engine/canvas/canvas_scaler.h"
#include "engine/core/text.h"

namespace vantor {

KzResolutionParams::KzResolutionParams(Vec2 screen, Vec2 reference, const Ref<CanvasScaler>& scaler)
    : current(screen), previous(reference), dif(screen - reference), canvasScaler(scaler) {
  if (Matches(0)) matchWidthDifHeight = previous.x / current.x;
  if (Matches(1)) matchHeightDifWidth = previous.y / current.y;

  // Both sizes need non-zero sides, as they serve as divisors. For a 1280x960 screen and a
  // 1920x1080 reference this gives 1706, the reference width scaled to the screen's height, with
  // the fraction cut off.
  proportionalWidth = Truncate(previous.x * (current.y / previous.y));
  expectedHeight = Truncate(previous.y * (current.x / previous.x));
  proportionalWidthForWidthScreen =
      Truncate(previous.x * (std::max(current.y, previous.y) / std::min(current.y, previous.y)));

  const auto width = static_cast<float>(proportionalWidth);
  difference = Truncate(current.x - width);
  clampedX = current.x < width;
  clampedY = current.x > width;
  widthPercent = current.x / width;
  differencePercent = static_cast<float>(difference) / width;
  correctionX = previous.x * differencePercent;

  // With a width of 1280 against 1706, differencePercent is about -0.25, so a height of 960
  // shrinks to 720.
  fitInHeight = Truncate(clampedX ? current.y * (differencePercent + 1) : current.y);
  fitInHeightPercent = static_cast<float>(fitInHeight) / current.y;
  expectedHeightPercent = static_cast<float>(expectedHeight) / current.y;
}

float KzResolutionParams::difWidth() const {
  return Matches(0) ? previous.x / current.x : matchHeightDifWidth;
}

float KzResolutionParams::difHeight() const {
  return Matches(1) ? previous.y / current.y : matchWidthDifHeight;
}

std::string KzResolutionParams::ToString() const {
  return Format(
      "<color=brown> Resolution {0}, expectedWidth: {1}({2}%), clampedX {3}, height to fit: {4} "
      "</color>",
      current, proportionalWidth, differencePercent, clampedX, fitInHeight);
}

bool KzResolutionParams::Matches(float factor) const {
  // The comparison is exact: a match between 0 and 1 fits neither side, and having no scaler gives
  // false.
  return canvasScaler && canvasScaler->Match() == factor;
}

}  // namespace vantor
