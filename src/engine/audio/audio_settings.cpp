/*
 * Works out how a source sounds from its settings and its place relative to the listener. Hear
 * starts from HearUnplaced, then applies distance, direction and Doppler shift, each in proportion
 * to the spatial blend.
 */
#include "engine/audio/audio_settings.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"

namespace vantor {
namespace {

constexpr float kSpeedOfSound = 343;
constexpr float kMaxPitch = 4;

float DistanceShare(const AudioSettings& settings, float distance) {
  return InverseLerp(0, settings.maxDistance, distance);
}

// A custom curve ignores the minimum distance. With distances 1 and 5, linear gives 0.5 at 3.
// Logarithmic gives 1/4 at 4, and from the maximum on stays at 1/5 rather than going silent.
float Attenuation(const AudioSettings& settings, float distance) {
  if (settings.rolloff == Rolloff::Custom) {
    return Clamp01(settings.rolloffCurve.Evaluate(DistanceShare(settings, distance)));
  }
  if (distance <= settings.minDistance) return 1;
  if (settings.rolloff == Rolloff::Linear) {
    return 1 - InverseLerp(settings.minDistance, settings.maxDistance, distance);
  }
  return Clamp01(settings.minDistance / std::min(distance, settings.maxDistance));
}

}  // namespace

Hearing AudioSettings::Hear(Vec3 offset, float recedingSpeed) const {
  const float distance = glm::length(offset);
  const float share = DistanceShare(*this, distance);
  const float blend =
      Clamp01(spatialBlendCurve.IsEmpty() ? spatialBlend : spatialBlendCurve.Evaluate(share));
  const float spreadDegrees = spreadCurve.IsEmpty() ? spread : spreadCurve.Evaluate(share) * 360;
  // The limits keep the divisor below between 0.5 and 2. Receding at 34.3 with full level and
  // blend gives 0.1, so the pitch is divided by 1.1.
  const float shift = Clamp(recedingSpeed * dopplerLevel * blend / kSpeedOfSound, -0.5f, 1.0f);

  Hearing hearing = HearUnplaced();
  // At blend 0.5 an attenuation of 0.2 gives 0.6.
  hearing.gain *= Lerp(1, Attenuation(*this, distance), blend);
  // The cosine narrows the pan from full at a spread of 0 to none at 180; beyond that it turns
  // negative and swaps the sides.
  hearing.pan = Normalized(offset).x * blend * std::cos(spreadDegrees / 2 * kDegreesToRadians);
  hearing.pitch /= 1 + shift;
  return hearing;
}

Hearing AudioSettings::HearUnplaced() const {
  return {.gain = Clamp01(volume) * (group ? group->Gain() : 1),
          .pitch = Clamp(pitch, 0.0f, kMaxPitch)};
}

void AudioSettings::Describe(Fields& fields) {
  fields("volume", volume);
  fields("pitch", pitch);
  fields("loop", loop);
  fields("group", group);
  fields("spatialBlend", spatialBlend);
  fields("rolloff", rolloff);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
  fields("spread", spread);
  fields("dopplerLevel", dopplerLevel);
  fields("rolloffCurve", rolloffCurve);
  fields("spatialBlendCurve", spatialBlendCurve);
  fields("spreadCurve", spreadCurve);
}

}  // namespace vantor
