/*
 * Routes a template source to its mixer group, and turns a linear option value into decibels for
 * an exposed float of the mixers.
 */
#include "audio/table/mixer_settings.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/scene_helpers.h"

namespace vantor {

void AudioMixerSource::Init() const {
  if (source) return source->SetGroup(mixerGroup);
  Log::Error(Format("Source of mixer settings '{0}' was not found! Mixer: {1}", name,
                    ExtensionMethods::GetName(mixerGroup.get())));
}

void AudioMixerSource::Describe(Fields& fields) {
  fields("name", name);
  fields("mixer", mixer);
  fields("source", source);
  fields("mixerGroup", mixerGroup);
}

void MixerSetting::Set(float value) const {
  // The logarithm is natural: 1 gives 0 dB and 0.5 gives about -6.9. Zero and below have no usable
  // logarithm, so they take the lower bound, and this is the one case that reads the constraint.
  const float decibels = value > 0 ? 10 * std::log(value) : decibelsConstraint.Min();
  for (const auto& group : mixers) {
    Require(Require(group).Mixer()).SetFloat(EnumName(parameter), decibels);
  }
}

void MixerSetting::Describe(Fields& fields) {
  fields("name", name);
  fields("parameter", parameter);
  fields("mixers", mixers);
  fields("decibelsConstraint", decibelsConstraint);
}

}  // namespace vantor
