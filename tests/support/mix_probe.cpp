/*
 * Measures what the engine's audio mixes over a stretch of game time, and writes test tones for it
 * to play. The probe splits the stereo mix into two channels once, in its constructor, and the
 * measures are computed from those samples on request.
 */
#include "support/mix_probe.h"

#include <cmath>
#include <numeric>
#include <string>

#include "engine/audio/audio_system.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

constexpr int kRate = AudioSystem::kLoopbackRate;

float RootMeanSquare(const std::vector<float>& samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // The samples must not be empty, as the mean divides by their count.
  return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

std::string LittleEndian(size_t number, int size) {
  std::string bytes;
  // Lowest byte first: 1000 in two bytes is E8 03.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xFF);
  return bytes;
}

}  // namespace

MixProbe::MixProbe(EngineHarness& harness, float seconds) {
  // Throws away what was mixed before, so that the recording starts here.
  AudioSystem::Current().TakeMix();
  harness.RunSeconds(seconds);

  const std::vector<float> mix = AudioSystem::Current().TakeMix();
  // Samples alternate between the channels, with left at the even places.
  for (size_t i = 0; i < mix.size(); ++i) (i % 2 == 0 ? _left : _right).push_back(mix[i]);
}

float MixProbe::Left() const { return RootMeanSquare(_left); }

float MixProbe::Right() const { return RootMeanSquare(_right); }

float MixProbe::Frequency() const {
  float rises = 0;
  for (size_t i = 1; i < _left.size(); ++i) {
    // A plain tone rises through zero once a period, so 220 rises in half a second of samples give
    // 440 hertz.
    if (_left[i - 1] < 0 && _left[i] >= 0) ++rises;
  }
  return rises * kRate / static_cast<float>(_left.size());
}

void WriteTone(EngineHarness& harness, const char* path, float hertz, float seconds) {
  std::string samples;
  for (int i = 0; i < RoundToInt(seconds * kRate); ++i) {
    const double wave = std::sin(2.0 * kPi * hertz * i / kRate);
    // The cast to unsigned keeps the two's complement bits of negative samples: -1 is stored as FF
    // FF.
    samples += LittleEndian(static_cast<uint16_t>(RoundToInt(wave * 8000)), 2);
  }

  // In order: PCM, one channel, the sample rate, bytes per second, bytes per sample frame and bits
  // per sample. They must agree with the two-byte mono samples above.
  const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
                             LittleEndian(kRate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
  const std::string body = "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" +
                           LittleEndian(samples.size(), 4) + samples;
  WriteTestFile(harness.ContentFolder() / (std::string(path) + ".wav"),
                "RIFF" + LittleEndian(body.size(), 4) + body);
}

}  // namespace vantor
