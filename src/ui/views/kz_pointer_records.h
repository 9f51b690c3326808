#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace vantor {

class Fields;

// Where a button went down and where the pointer is now.
struct KzMouseInput {
  std::string ToString() const;

  int32_t button = 0;
  Vec3 start;
  Vec3 current;
};

// The pace at which a held control repeats. Times are seconds.
struct KzHoldMode {
  // Begins a hold.
  void Activate();
  bool clickPermission() const { return curStep == 0 || !ignoreNextClick; }

  void Describe(Fields& fields);

  float threshold = 0;
  int32_t intervalSteps = 0;
  int32_t curPhase = 0;
  int32_t curStep = 0;
  float lastTime = 0;
  float incrementTime = 1;
  int32_t increment = 1;
  bool ignoreNextClick = false;
  float firstThreshold = 0.8f;
  float baseThreshold = 0.4f;
  float acceleration = 0.2f;
  bool enabled = false;
};

}  // namespace vantor
