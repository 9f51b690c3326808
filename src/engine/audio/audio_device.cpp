/*
 * Plays soundings through a fixed set of OpenAL sources, either on the speakers or into a buffer
 * that the caller takes. Sound gets the full list of what should be heard, and matches it to
 * voices by playback id: known ones are retuned, new ones started and absent ones stopped. A
 * loopback device then needs Mix to produce the samples.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace vantor {
namespace {

// Where a pair of speakers stands, and so the angle of a full pan.
constexpr float kSpeakerAngle = 30 * kDegreesToRadians;
// Keeps a long run whose mix nobody takes from filling the memory.
constexpr size_t kMaxMixSeconds = 60;

bool IsSounding(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Places the source on a unit circle around the listener: pan 1 is 30 degrees, so x is 0.5 and z
// about -0.87. Distance has no say here, as the gain already includes it.
void Tune(ALuint source, const Sounding& sounding) {
  const float angle = sounding.hearing.pan * kSpeakerAngle;
  // OpenAL's listener faces -z.
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  alSourcef(source, AL_GAIN, sounding.hearing.gain);
  alSourcef(source, AL_PITCH, sounding.hearing.pitch);
  alSourcei(source, AL_LOOPING, sounding.loop);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Left to itself OpenAL sets memory aside for 256 sources.
  const ALCint attributes[] = {ALC_HRTF_SOFT,
                               ALC_FALSE,  //
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,  //
                               ALC_MONO_SOURCES,
                               kVoiceCount,  //
                               ALC_STEREO_SOURCES,
                               0,  //
                               0};
  // A rate of 0 marks the device as speakers for SetPaused and Mix.
  return Open(alcOpenDevice(nullptr), attributes, 0);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  // Stereo floats are what Mix makes room for: two per frame in a vector of float.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,  //
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,  //
                               ALC_FREQUENCY,
                               sampleRate,  //
                               ALC_HRTF_SOFT,
                               ALC_FALSE,  //
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, sampleRate);
}

// Takes over the device, and closes it again if no context can be made for it.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const int* attributes,
                                               int loopbackRate) {
  if (!device) return nullptr;

  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, loopbackRate));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, int loopbackRate)
    : _device(device), _context(context), _voices(kVoiceCount), _loopbackRate(loopbackRate) {
  // The al calls act on the current context, so this has to come before them.
  alcMakeContextCurrent(_context);
  alDistanceModel(AL_NONE);
  for (Voice& voice : _voices) alGenSources(1, &voice.source);
}

AudioDevice::~AudioDevice() {
  // Sources go first because OpenAL refuses to delete a buffer that a source still uses. The
  // context has to stay current for both, and must be gone before its device can be closed.
  for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void AudioDevice::Sound(std::vector<Sounding> soundings) {
  if (soundings.size() > kVoiceCount) {
    // Being stable, the sort lets the earlier of equally loud soundings win. One that loses its
    // voice can come back later at its position then.
    std::ranges::stable_sort(soundings, std::greater(),
                             [](const Sounding& s) { return s.hearing.gain; });
    soundings.resize(kVoiceCount);
  }

  // Stopping comes before starting, since Start relies on finding a voice whose playback is 0.
  // Voices ringing out already have 0 and are passed over, so they play to their end.
  for (Voice& voice : _voices) {
    if (voice.playback == 0 ||
        std::ranges::count(soundings, voice.playback, &Sounding::playback) > 0)
      continue;
    alSourceStop(voice.source);
    voice.playback = 0;
  }

  for (const Sounding& sounding : soundings) {
    if (const Voice* voice = VoiceOf(sounding.playback)) {
      Tune(voice->source, sounding);
    } else {
      Start(sounding);
    }
  }
}

void AudioDevice::LetRingOut(uint64_t playback) {
  Voice* voice = VoiceOf(playback);
  if (!voice) return;
  // The source may still be looping if the loop was switched off since the last Sound, and would
  // then never end.
  alSourcei(voice->source, AL_LOOPING, AL_FALSE);
  voice->playback = 0;
}

void AudioDevice::SetPaused(bool isPaused) {
  // A loopback device makes no sound between calls of Mix, so there is nothing to pause.
  if (_loopbackRate > 0) return;
  if (isPaused) {
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

void AudioDevice::Mix(float seconds) {
  if (_loopbackRate == 0) return;
  if (_mix.size() > kMaxMixSeconds * _loopbackRate * 2) _mix.clear();

  // The fraction of a frame is carried over. At 44100 Hz, 1/144 s is 306.25 frames: 306 are
  // rendered and 0.25 stays owed, so the mix doesn't fall behind.
  _framesOwed += static_cast<double>(seconds) * _loopbackRate;
  const int32_t frames = Truncate(_framesOwed);
  // Too short a time stays owed. Going on with no frames would also index past the end of the mix.
  if (frames <= 0) return;
  _framesOwed -= frames;

  const size_t start = _mix.size();
  _mix.resize(start + 2 * static_cast<size_t>(frames));
  alcRenderSamplesSOFT(_device, &_mix[start], frames);
}

std::vector<float> AudioDevice::TakeMix() { return std::exchange(_mix, {}); }

// With 0 this finds a voice that is free or ringing out, which Start uses. The pointers stay
// valid, as the voices are never added to or removed after construction.
AudioDevice::Voice* AudioDevice::VoiceOf(uint64_t playback) {
  const auto found = std::ranges::find(_voices, playback, &Voice::playback);
  return found == _voices.end() ? nullptr : &*found;
}

void AudioDevice::Start(const Sounding& sounding) {
  const auto idle = std::ranges::find_if(
      _voices, [](const Voice& voice) { return voice.playback == 0 && !IsSounding(voice.source); });
  // There are never more soundings than voices, so failing an idle one, one is ringing out.
  Voice& voice = idle != _voices.end() ? *idle : *VoiceOf(0);

  voice.playback = sounding.playback;
  // OpenAL rejects a new buffer on a source that is playing, and the offset counts within the
  // buffer, so the order is stop, buffer, offset. Tuning before playing gives the first samples
  // their right gain and pitch.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(sounding.clip)));
  alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(sounding.position));
  Tune(voice.source, sounding);
  alSourcePlay(voice.source);
}

uint32_t AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  // A new entry starts at 0, which OpenAL never gives to a generated buffer, so 0 means not yet
  // filled. The key shares ownership of the clip: it lives as long as the device, and its address
  // can't pass to another clip.
  uint32_t& buffer = _buffers[clip];
  if (buffer != 0) return buffer;

  const std::vector<int16_t>& samples = clip->Samples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               clip->SampleRate());
  return buffer;
}

}  // namespace vantor
