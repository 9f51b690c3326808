/*
 * Moves all playing sources on by the frame's time, then tells the device what should be heard.
 * Sources enlist when they start to play and are dropped at the end of the frame in which they
 * stop or are gone. Time runs the same without a device, so clips still end when they should.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

// Anything faster was put in its new place rather than moved there.
constexpr float kTeleportSpeed = 200;

}  // namespace

AudioSystem::AudioSystem(SoundMode mode) {
  if (mode == SoundMode::None) return;

  _device = mode == SoundMode::Device ? AudioDevice::OpenSpeakers()
                                      : AudioDevice::OpenLoopback(kLoopbackRate);
  if (!_device) {
    Log::Warning("There is no sound device; the game runs without sound");
    return;
  }
  _pauseChanged = Platform::Current().OnPauseChanged.Add(_device.get(), &AudioDevice::SetPaused);
}

AudioSystem::~AudioSystem() = default;

std::vector<float> AudioSystem::TakeMix() {
  return _device ? _device->TakeMix() : std::vector<float>();
}

// The device hears of a frame's plays, stops and settings only here, so only their sum is audible.
void AudioSystem::EndFrame() {
  for (const Ref<AudioSource>& source : _playing) {
    if (source && source->IsPlaying()) Advance(*source, Time::UnscaledDelta());
  }
  // Removal waits until the loop is over, since Advance may stop a source. Afterwards each one
  // left has a playback, which the loop below relies on.
  std::erase_if(_playing, [](const auto& source) { return !source || !source->IsPlaying(); });
  if (!_device) return;

  std::vector<Sounding> soundings;
  for (const Ref<AudioSource>& source : _playing) {
    const AudioSource::Playback& playback = *source->_playback;
    // Comes before the check so that the last distance is kept up to date for delayed and silent
    // sources too.
    const Hearing hearing = Hear(*source);
    // Silent playbacks take no voice but keep advancing, and come in at their current position
    // once they can be heard. Put this way round, the test also skips a gain or pitch that is NaN.
    if (playback.delay > 0 || !(hearing.gain > 0 && hearing.pitch > 0)) continue;
    soundings.push_back({playback.id, source->Clip(), playback.position, source->Loop(), hearing});
  }
  // Has to precede Mix, so that a loopback device renders this frame with its own soundings.
  _device->Sound(std::move(soundings));
  _device->Mix(Time::UnscaledDelta());
}

// A restarted source stays listed once but gets a new id. The first id is 1, as 0 marks a voice
// without a playback.
uint64_t AudioSystem::Enlist(AudioSource& source) {
  if (std::ranges::count(_playing, &source, &Ref<AudioSource>::Get) == 0)
    _playing.push_back(&source);
  return ++_lastPlayback;
}

void AudioSystem::Advance(AudioSource& source, float seconds) {
  AudioSource::Playback& playback = *source._playback;
  // The frame's time passed before the playback began, so it doesn't count.
  if (std::exchange(playback.isNew, false)) return;
  if (playback.delay > 0) {
    // Time beyond the delay is dropped: 0.05 in frames of 0.02 ends at -0.01, and the clip starts
    // from 0 in that same frame.
    playback.delay -= seconds;
    return;
  }

  const float length = source.Clip()->Length();
  // Leaves out the Doppler shift, so a clip's timing doesn't depend on the listener.
  playback.position += seconds * source.Settings().HearUnplaced().pitch;
  if (playback.position < length) return;

  // The excess carries over: 2.1 in a clip of 2 seconds becomes 0.1. An empty clip ends even when
  // looping, as fmod by 0 gives NaN.
  if (source.Loop() && length > 0) {
    playback.position = std::fmod(playback.position, length);
    return;
  }
  // Must come before Stop, which destroys the playback that holds the id. Without it the next
  // Sound would cut off the clip's tail.
  if (_device) _device->LetRingOut(playback.id);
  source.Stop();
}

Hearing AudioSystem::Hear(AudioSource& source) {
  const Ref<AudioListener> listener = AudioListener::Active();
  if (!listener) return source.Settings().HearUnplaced();

  const Node& ears = listener->GetNode();
  const Vec3 offset =
      glm::inverse(ears.Rotation()) * (source.GetNode().Position() - ears.Position());
  const float distance = glm::length(offset);
  // The first time there is no earlier distance, so the speed is 0.
  const float before = std::exchange(source._playback->lastDistance, distance).value_or(distance);
  const float speed = (distance - before) / Time::UnscaledDelta();
  // If the frame took no time, the speed is infinite or NaN; both fail the comparison and count as
  // 0.
  return source.Settings().Hear(offset, std::abs(speed) < kTeleportSpeed ? speed : 0);
}

}  // namespace vantor
