/*
 * Fades a list of sources out frame by frame, and names the fields that content can fill in a
 * player.
 */
#include "audio/sound_event_player.h"

#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundEventPlayer);

Task<> SoundEventPlayer::FadeOut(float time, SourceList sources) {
  // SetVolume overwrites the volume, so the starting one is kept for the whole fade.
  std::vector<std::pair<HeldSource, float>> fullVolumes;
  for (const Ref<AudioSource>& source : LiveSources(sources)) {
    fullVolumes.emplace_back(HeldSource(source), source->Volume());
  }

  for (float remaining = time; remaining > 0;) {
    // With a time of 0.5 and a first frame of 0.1, a volume of 0.8 becomes 0.8 * 0.4 / 0.5 = 0.64.
    remaining -= Time::Delta();
    for (const auto& [source, volume] : fullVolumes) {
      if (source) source->SetVolume(volume * remaining / time);
    }
    co_await EndOfFrame();
  }

  for (const Ref<AudioSource>& source : LiveSources(sources)) Destroy(&source->GetNode());
}

void SoundEventPlayer::Describe(Fields& fields) {
  fields("soundGetter", _soundGetter);
  fields("playOnStart", _playOnStart);
  fields("playOnEnable", _playOnEnable);
  fields("debugParameter", _debugParameter);
  fields("debugValues", _debugValues);
  fields("debugFreeze", _debugFreeze);
  fields("current", _current);
}

}  // namespace vantor
