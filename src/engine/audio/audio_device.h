#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_settings.h"

namespace vantor {

class AudioClip;

// A playback that should be sounding now.
struct Sounding {
  uint64_t playback = 0;
  std::shared_ptr<AudioClip> clip;
  // Where in the clip to begin, if it has no voice yet.
  double position = 0;
  bool loop = false;
  Hearing hearing;
};

// OpenAL, as a fixed number of voices that are told their gain, pan and pitch.
class AudioDevice {
 public:
  static constexpr size_t kVoiceCount = 32;

  // Null when there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // Gives voices to the loudest of these, and stops every other playback.
  void Sound(std::vector<Sounding> soundings);
  // The device runs a little behind the frames, so a playback that has reached its end is left to
  // finish by itself.
  void LetRingOut(uint64_t playback);
  void SetPaused(bool isPaused);

  // A loopback device mixes only when told to.
  void Mix(float seconds);
  std::vector<float> TakeMix();

 private:
  struct Voice {
    uint32_t source = 0;
    // 0 for a voice that is free or ringing out.
    uint64_t playback = 0;
  };

  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const int* attributes,
                                           int loopbackRate);
  AudioDevice(ALCdevice* device, ALCcontext* context, int loopbackRate);

  Voice* VoiceOf(uint64_t playback);
  void Start(const Sounding& sounding);
  uint32_t BufferOf(const std::shared_ptr<AudioClip>& clip);

  ALCdevice* _device;
  ALCcontext* _context;
  std::vector<Voice> _voices;
  std::map<std::shared_ptr<AudioClip>, uint32_t> _buffers;

  // 0 for speakers.
  int _loopbackRate;
  double _framesOwed = 0;
  std::vector<float> _mix;
};

}  // namespace vantor
