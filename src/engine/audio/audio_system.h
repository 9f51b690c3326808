#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantor {

class AudioDevice;
class AudioSource;
struct Hearing;
enum class SoundMode;

// Advances the playing sources, and at the end of each frame has the device sound the loudest.
class AudioSystem : public System, public EngineOwned<AudioSystem> {
 public:
  static constexpr int kLoopbackRate = 44100;

  // A device that cannot be opened gives one warning, and the game runs on in silence.
  explicit AudioSystem(SoundMode mode);
  ~AudioSystem() override;

  // What a loopback device has mixed since the last call: left and right samples by turns.
  std::vector<float> TakeMix();

  void EndFrame() override;

 private:
  friend class AudioSource;

  // Gives the id of the source's new playback.
  uint64_t Enlist(AudioSource& source);
  void Advance(AudioSource& source, float seconds);
  static Hearing Hear(AudioSource& source);

  std::unique_ptr<AudioDevice> _device;
  std::vector<Ref<AudioSource>> _playing;
  uint64_t _lastPlayback = 0;
  Subscription _pauseChanged;
};

}  // namespace vantor
