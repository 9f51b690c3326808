#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_settings.h"
#include "engine/scene/component.h"

namespace vantor {

class AudioClip;

// Plays one clip at its node's place, and stops when the node is deactivated. Playback follows the
// frames' unscaled time, whether or not anything can be heard.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  const AudioSettings& Settings() const { return _settings; }
  void SetSettings(const AudioSettings& settings) { _settings = settings; }
  float Volume() const { return _settings.volume; }
  void SetVolume(float volume) { _settings.volume = Clamp01(volume); }
  float Pitch() const { return _settings.pitch; }
  void SetPitch(float pitch) { _settings.pitch = pitch; }
  bool Loop() const { return _settings.loop; }
  void SetLoop(bool loop) { _settings.loop = loop; }
  const std::shared_ptr<AudioMixerGroup>& Group() const { return _settings.group; }
  void SetGroup(std::shared_ptr<AudioMixerGroup> group) { _settings.group = std::move(group); }

  // From the beginning. Nothing starts without a clip or while the source is inactive.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void Stop();
  // Also true during the delay.
  bool IsPlaying() const { return _playback.has_value(); }

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  friend class AudioSystem;

  struct Playback {
    // Never used twice, so that a voice can tell a restart from a sound going on.
    uint64_t id = 0;
    float delay = 0;
    // Until the end of the frame in which it began.
    bool isNew = true;
    // Seconds into the clip.
    double position = 0;
    std::optional<float> lastDistance;
  };

  std::shared_ptr<AudioClip> _clip;
  AudioSettings _settings;
  bool _playOnEnable = false;
  std::optional<Playback> _playback;
};

}  // namespace vantor
