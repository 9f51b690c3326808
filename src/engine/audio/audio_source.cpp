/*
 * Holds a source's playback state, which AudioSystem advances and turns into sound at the end of
 * the frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(AudioSource);

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // The running position belongs to the old clip.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!_clip || !IsActiveAndEnabled()) return;
  // Replaces a running playback. The new id makes the device start afresh instead of going on.
  _playback = Playback{.id = AudioSystem::Current().Enlist(*this), .delay = seconds};
}

void AudioSource::Stop() { _playback.reset(); }

void AudioSource::Describe(Fields& fields) {
  fields("clip", _clip);
  fields("playOnEnable", _playOnEnable);
  _settings.Describe(fields);
}

void AudioSource::HandleEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::HandleDisable() { Stop(); }

}  // namespace vantor
