#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "audio/table/mixer_settings.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "services/container_service.h"

namespace vantor {

class AudioClip;
class AudioSource;
class DataService;
class PhysicsMaterial;
class SFXEffect;
class Sounds;
struct RayHit;
struct UIClipsConfig;

// Plays the sounds of the table by their number.
class ISounds {
 public:
  virtual ~ISounds() = default;

  // Reads from the parameters a world position, a source to use in place of a pooled one, and a
  // flag that keeps the source out of the pool afterwards. Empty when nothing plays.
  virtual Ref<AudioSource> Play(int32_t id, const ValueList& parameters = {}) = 0;
  virtual std::shared_ptr<AudioClip> GetClip(int32_t id) = 0;
};

// Owns the pool of sources, and the master volume, which is silent from the bank's start until the
// player's sound setting has loaded.
class SoundsService : public ContainerService, public ISounds {
 public:
  static constexpr const char* SOUND_MIXER_VOLUME_PARAMETER = "SoundVolume";
  static constexpr float MIN_SOUND_MIXER_VOLUME = 0.0001f;
  static constexpr float MAX_SOUND_MIXER_VOLUME = 1;
  static constexpr float SOUND_MIXER_VOLUME_MULTIPLIER = 20;

  SoundsService(Ref<Sounds> sounds, std::shared_ptr<UIClipsConfig> clipsConfig,
                DataService& dataService);

  Ref<AudioSource> Play(int32_t id, const ValueList& parameters = {}) override;
  // Reads the mixer name and the position from the parameters.
  Ref<AudioSource> Play(const std::shared_ptr<AudioClip>& clip, const ValueList& parameters = {});
  // A negative id means no sound.
  void PlaySound(int32_t id);
  void PlayButtonClick();

  // Surfaces have no hit sounds in this game. A template, so that `{}` means no parameters.
  void Play(int32_t, const std::same_as<RayHit> auto&) {}
  void Play(int32_t, const PhysicsMaterial&, Vec3) {}

  std::shared_ptr<AudioClip> GetClip(int32_t id) override;
  ResourceList GetResources() const override;

  void SetVolume(const std::string& parameterName, float linearVolume);

  void Dispose();

 private:
  Task<> Initialize();
  void StartedHandler();
  void ApplySoundSetting();

  SFXEffect* FindSound(int32_t id);
  const AudioMixerSource* FindTemplate(const std::string& mixer);
  Ref<AudioSource> Obtain(const std::shared_ptr<AudioClip>& clip, const std::string& mixer);
  Ref<AudioSource> TakeFromPool(const AudioClip& clip);
  void Start(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip, Vec3 position,
             bool keep);
  Task<> ReturnWhenDone(Ref<AudioSource> source);

  Ref<Sounds> _sounds;
  std::shared_ptr<UIClipsConfig> _clipsConfig;
  DataService& _dataService;

  std::deque<Ref<AudioSource>> _dynamicSources;
  std::map<int32_t, std::shared_ptr<SFXEffect>> _soundsByID;
  std::map<std::string, AudioMixerSource> _sourcesByMixer;
  bool _isSettingApplied = false;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
