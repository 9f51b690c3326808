#pragma once

#include <memory>

#include "engine/content/curve.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace vantor {

class AudioMixerGroup;
class Fields;

// How a spatial sound fades between its two distances.
enum class Rolloff { Logarithmic, Linear, Custom };
VANTOR_ENUM(Rolloff, Logarithmic, Linear, Custom);

// A sound as it reaches the listener.
struct Hearing {
  float gain = 1;
  // From -1, the left, to 1.
  float pan = 0;
  float pitch = 1;
};

// Everything about a source but its clip.
struct AudioSettings {
  // The offset is in the listener's axes, and the speed is that at which the distance grows.
  Hearing Hear(Vec3 offset, float recedingSpeed) const;
  Hearing HearUnplaced() const;

  void Describe(Fields& fields);

  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::shared_ptr<AudioMixerGroup> group;

  // 0 sounds the same everywhere; 1 comes wholly from the source's place.
  float spatialBlend = 0;
  Rolloff rolloff = Rolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  // Degrees: at 180 the sound has no direction left.
  float spread = 0;
  float dopplerLevel = 0;

  // Over the distance as a share of the maximum. The last two, when they have keys, replace the
  // spatial blend and the spread, the latter as a share of 360 degrees.
  Curve rolloffCurve;
  Curve spatialBlendCurve;
  Curve spreadCurve;
};

}  // namespace vantor
