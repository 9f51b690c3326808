/*
 * Plays single sounds by id or clip on pooled sources, and sets the mixer's volume from the
 * player's sound setting. Play finds the clip, Obtain readies a source with the settings of its
 * mixer's template, and Start begins it and, unless it is to be kept, runs a task that returns it
 * to the pool once it is silent. The two lookup maps are filled on first use. The setting is
 * applied only after the saved data has loaded.
 */
#include "audio/sounds_service.h"

#include <cmath>

#include "audio/sound_configs.h"
#include "audio/table/held_source.h"
#include "audio/table/sounds.h"
#include "data/values/data_bool.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "services/saves/data_service.h"

namespace vantor {

using ExtensionMethods::Get;

SoundsService::SoundsService(Ref<Sounds> sounds, std::shared_ptr<UIClipsConfig> clipsConfig,
                             DataService& dataService)
    : ContainerService("Sounds"),
      _sounds(ThrowIfNull(sounds)),
      _clipsConfig(ThrowIfNull(std::move(clipsConfig))),
      _dataService(dataService) {
  _subscriptions += _sounds->OnStarted.Add(this, &SoundsService::StartedHandler);
  _tasks.Run(Initialize());
}

Ref<AudioSource> SoundsService::Play(int32_t id, const ValueList& parameters) {
  SFXEffect* sound = FindSound(id);
  if (!sound) {
    const std::string warning =
        Format(" Звук с таким ID: {0} - не найден! Скорее всего, ты ошибся в пути файла", id);
    Log::Warning(ExtensionMethods::Color(warning, "magenta"));
    return nullptr;
  }

  // A source given by the caller skips Obtain, so it keeps its own volume and settings.
  Ref<AudioSource> source = Get<Ref<AudioSource>>(parameters);
  if (!source) source = Obtain(sound->Clip(), sound->Mixer());
  // Read once for the source and once to start it; each read of a missing clip is logged.
  const std::shared_ptr<AudioClip> clip = sound->Clip();
  // The bool is the keep flag. Unless it is true, even a source given by the caller goes into the
  // pool when it falls silent.
  if (source) Start(source, clip, Get<Vec3>(parameters), Get<bool>(parameters));
  return source;
}

Ref<AudioSource> SoundsService::Play(const std::shared_ptr<AudioClip>& clip,
                                     const ValueList& parameters) {
  // A bare clip names no mixer, so the name comes from the text in the parameters.
  const Ref<AudioSource> source = Obtain(clip, Get<std::string>(parameters));
  if (source) Start(source, clip, Get<Vec3>(parameters), /*keep=*/false);
  return source;
}

void SoundsService::PlaySound(int32_t id) {
  // A negative id stands for no sound and is dropped here, where Play would log a warning.
  if (id >= 0) Play(id);
}

void SoundsService::PlayButtonClick() { PlaySound(_clipsConfig->SoundOnButtonClick); }

std::shared_ptr<AudioClip> SoundsService::GetClip(int32_t id) {
  SFXEffect* sound = FindSound(id);
  return sound ? sound->Clip() : nullptr;
}

ResourceList SoundsService::GetResources() const { return _sounds->Resources(); }

void SoundsService::SetVolume(const std::string& parameterName, float linearVolume) {
  if (!_sounds->Master()) return;

  // The natural logarithm is meant: it takes the floor far below hearing.
  const float volume = Clamp(linearVolume, MIN_SOUND_MIXER_VOLUME, MAX_SOUND_MIXER_VOLUME);
  // A volume of 1 gives 0 whatever the multiplier, since the logarithm of 1 is 0.
  _sounds->Master()->SetFloat(parameterName, SOUND_MIXER_VOLUME_MULTIPLIER * std::log(volume));
}

void SoundsService::Dispose() {
  // The handlers and the waiting tasks both use this object, so both are ended here.
  _subscriptions.Clear();
  _tasks.CancelAll();
}

Task<> SoundsService::Initialize() {
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });

  const std::shared_ptr<DataBool>& setting = _dataService.SoundsEnabled();
  if (!setting) {
    Log::Error(ExtensionMethods::Color("Sound enabled is empty", LogColor::kRed));
    co_return;
  }
  // The event reports later changes only, so the current value is applied once by hand.
  _subscriptions += setting->OnChangedItem.Add(this, &SoundsService::ApplySoundSetting);
  ApplySoundSetting();
}

void SoundsService::StartedHandler() {
  // Keeps the mixer at its floor until the setting is known. If the setting was applied first, the
  // start must not overwrite it.
  if (!_isSettingApplied) SetVolume(SOUND_MIXER_VOLUME_PARAMETER, MIN_SOUND_MIXER_VOLUME);
}

void SoundsService::ApplySoundSetting() {
  const std::shared_ptr<DataBool>& setting = _dataService.SoundsEnabled();
  if (!setting) return Log::Error("Sound data is empty");

  SetVolume(SOUND_MIXER_VOLUME_PARAMETER,
            setting->Value() ? MAX_SOUND_MIXER_VOLUME : MIN_SOUND_MIXER_VOLUME);
  _isSettingApplied = true;
}

SFXEffect* SoundsService::FindSound(int32_t id) {
  // The map is built once from the table, and for entries with the same ID the first one stays.
  if (_soundsByID.empty()) {
    for (const auto& sound : _sounds->Table()) _soundsByID.emplace(Require(sound).ID(), sound);
  }
  const auto found = _soundsByID.find(id);
  return found == _soundsByID.end() ? nullptr : found->second.get();
}

const AudioMixerSource* SoundsService::FindTemplate(const std::string& mixer) {
  if (_sourcesByMixer.empty()) {
    for (const AudioMixerSource& entry : _sounds->Sources()) {
      // The first entry of a mixer name wins, and Init runs only on entries that were taken in.
      if (_sourcesByMixer.emplace(entry.mixer, entry).second) entry.Init();
    }
  }
  // A name that is not listed falls back to "none"; the result is null only if that is missing
  // too.
  const auto found = _sourcesByMixer.find(_sourcesByMixer.contains(mixer) ? mixer : "none");
  return found == _sourcesByMixer.end() ? nullptr : &found->second;
}

Ref<AudioSource> SoundsService::Obtain(const std::shared_ptr<AudioClip>& clip,
                                       const std::string& mixer) {
  if (!clip) return nullptr;

  // Looked up first, so that a play without one takes nothing from the pool.
  const AudioMixerSource* pattern = FindTemplate(mixer);
  if (!pattern) {
    Log::Error(
        ExtensionMethods::Color(" Не назначен дефолтный микшер 'None'!!!", LogColor::kMagenta));
    return nullptr;
  }

  const Ref<AudioSource> source = TakeFromPool(*clip);
  // A source from the pool may still have the volume that a graph node or a fade gave it.
  source->SetVolume(1);
  if (pattern->source) {
    source->SetSettings(pattern->source->Settings());
  } else {
    Log::Error(ExtensionMethods::Color(Format("Source in mixer {0} is empty", pattern->name),
                                       LogColor::kGreen));
  }
  return source;
}

Ref<AudioSource> SoundsService::TakeFromPool(const AudioClip& clip) {
  while (!_dynamicSources.empty()) {
    const Ref<AudioSource> source = _dynamicSources.front();
    _dynamicSources.pop_front();
    // A source destroyed while it lay in the pool comes out null and is dropped.
    if (source) return source;
  }
  return Node::Create(clip.Name(), Container())->AddComponent<PooledAudioSource>(Container());
}

void SoundsService::Start(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                          Vec3 position, bool keep) {
  source->SetClip(std::move(clip));
  source->GetNode().SetPosition(position);
  // ReturnWhenDone switched a pooled source's node off, so it must be active again before Play.
  source->GetNode().SetActive(true);
  source->Play();
  if (!keep) _tasks.Run(ReturnWhenDone(source));
}

Task<> SoundsService::ReturnWhenDone(Ref<AudioSource> source) {
  // A destroyed source ends the wait as well, and the check below then leaves it out of the pool.
  co_await WaitUntil([source] { return !source || !source->IsPlaying(); });
  // A caller may have played its source again, and then two of these tasks wait for it.
  if (!source || std::ranges::count(_dynamicSources, source) > 0) co_return;

  source->GetNode().SetActive(false);
  // A transform node may have moved the source under another node; back under the container, it no
  // longer depends on that node's life.
  source->GetNode().SetParent(Container());
  if (const auto pooled = source.As<PooledAudioSource>()) pooled->Reclaim();
  _dynamicSources.push_back(source);
}

}  // namespace vantor
