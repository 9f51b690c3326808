/*
 * Implements the nodes that wrap one output. Most only add a setting to the fields of their base,
 * but the play node also keeps its source list current: each list it is given starts a watch per
 * source, and a watch removes its source once that stops playing.
 */
#include "audio/graph/simple_nodes.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundNodeDelay);
VANTOR_CONTENT_TYPE(SoundNodeListenerDistance);
VANTOR_CONTENT_TYPE(SoundNodeLoop);
VANTOR_CONTENT_TYPE(SoundNodeMixer);
VANTOR_CONTENT_TYPE(SoundNodePlay);
VANTOR_CONTENT_TYPE(SoundNodeProbability);
VANTOR_CONTENT_TYPE(SoundNodeRandomPitch);
VANTOR_CONTENT_TYPE(SoundNodeRepeater);
VANTOR_CONTENT_TYPE(SoundNodeTimeAccess);
VANTOR_CONTENT_TYPE(SoundNodeTranform);
VANTOR_CONTENT_TYPE(SoundNodeVolume);

void SoundNodePlay::SetSource(SourceList sources) {
  SoundNodeSimple::SetSource(std::move(sources));
  // The parameter has been moved from, so the member is read from here on.
  if (!_sources) return;
  for (const HeldSource& source : *_sources) _watches.Run(Watch(source));
}

bool SoundNodePlay::IsLooping() const {
  // A source must both be set to loop and be playing now; with no live source the answer is false.
  return std::ranges::any_of(LiveSources(_sources), [](const Ref<AudioSource>& source) {
    return source->Loop() && source->IsPlaying();
  });
}

Task<> SoundNodePlay::Watch(HeldSource source) {
  co_await WaitUntil([source] { return !source.IsPlaying(); });
  // The wait may outlast the list, which can have been replaced or emptied meanwhile. Hence the
  // new test, and an erase by value, which does nothing when the source is not there.
  if (_sources) std::erase(*_sources, source);
}

void SoundNodeDelay::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("delay", _delay);
}

void SoundNodeListenerDistance::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("distance", _distance);
}

void SoundNodeMixer::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("audioMixerGroup", _audioMixerGroup);
}

void SoundNodeProbability::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("probability", _probability);
}

void SoundNodeRandomPitch::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("pitch", _pitch);
}

void SoundNodeVolume::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("volume", _volume);
}

void SoundNodeTimeAccess::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("timeAccess", _timeAccess);
}

}  // namespace vantor
