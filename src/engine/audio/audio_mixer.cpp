/*
 * Turns decibel levels, fixed or set by name, into the linear gains that sources are multiplied
 * by.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/content/content.h"

namespace vantor {
namespace {

constexpr float kSilence = -80;

// 0 decibels give 1, and -20 give 0.1.
float ToGain(float decibels) { return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20); }

}  // namespace

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  // The check is needed because indexing the map would add the name.
  if (!_exposed.contains(name)) return false;
  _exposed[name] = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
  const auto found = _exposed.find(name);
  return found == _exposed.end() ? std::nullopt : std::optional(found->second);
}

float AudioMixer::Gain() const { return ToGain(GetFloat(_volumeParameter).value_or(0)); }

void AudioMixer::Describe(Fields& fields) {
  fields("exposed", _exposed);
  fields("volumeParameter", _volumeParameter);
}

// Decibels add where gains multiply: a volume of -10 and a parameter of -10 give 0.1, which the
// master's gain then scales. An unknown parameter counts as 0.
float AudioMixerGroup::Gain() const {
  if (!_mixer) return ToGain(_volume);
  return ToGain(_volume + _mixer->GetFloat(_volumeParameter).value_or(0)) * _mixer->Gain();
}

void AudioMixerGroup::Describe(Fields& fields) {
  fields("name", _name);
  fields("mixer", _mixer);
  fields("volume", _volume);
  fields("volumeParameter", _volumeParameter);
}

}  // namespace vantor
