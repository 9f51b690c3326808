#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"

namespace vantor {

// A sound held whole in memory. Only a mono one can come from a direction.
class AudioClip : public Asset {
 public:
  // The channels' samples alternate.
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

  // From "<path>.wav", which holds 16-bit samples in one or two channels.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);

  // The last part of its path.
  std::string Name() const;
  // In seconds.
  float Length() const;
  const std::vector<int16_t>& Samples() const { return _samples; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }

 private:
  std::vector<int16_t> _samples;
  int _channels;
  int _sampleRate;
};

}  // namespace vantor
