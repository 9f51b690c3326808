/*
 * Reads WAV files into 16-bit samples. LoadAsset looks up the format and data chunks as views into
 * the file's bytes, checks the format and copies the samples out before those bytes go. A missing
 * file gives null, while an unsuitable one throws.
 */
#include "engine/audio/audio_clip.h"

#include <optional>
#include <string_view>

#include "engine/content/content.h"

namespace vantor {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
// Covers the last field that is read, two bytes at offset 14.
constexpr size_t kFormatSize = 16;
constexpr uint32_t kPlainSamples = 1;

// Goes from the last byte down, so the bytes 44 AC (hex) give AC44, or 44100. The caller must keep
// the range within the bytes; four is the most that fits.
uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t size) {
  uint32_t number = 0;
  for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

std::optional<std::string_view> FindChunk(std::string_view file, std::string_view name) {
  for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
    const size_t size = ReadLittleEndian(file, at + 4, 4);
    // substr stops at the file's end, so a chunk that claims more than is there comes out shorter.
    if (file.substr(at, 4) == name) return file.substr(at + kChunkHeaderSize, size);
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
  if (channels < 1 || channels > 2 || sampleRate <= 0) {
    throw ArgumentError("A clip needs one or two channels and a sample rate");
  }
  // Drops an incomplete last frame: 7 stereo samples become 6. The check above has already ruled
  // out a division by zero.
  _samples.resize(_samples.size() - _samples.size() % channels);
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
  const std::optional<std::string> file = Content::ReadFile(path, ".wav");
  if (!file) return nullptr;

  const auto format = FindChunk(*file, "fmt ");
  const auto data = FindChunk(*file, "data");
  if (!file->starts_with("RIFF") || !format || format->size() < kFormatSize || !data) {
    throw ContentError(path + ".wav: is not a WAV file");
  }
  const auto channels = static_cast<int>(ReadLittleEndian(*format, 2, 2));
  const auto sampleRate = static_cast<int>(ReadLittleEndian(*format, 4, 4));
  const bool isPlain16Bit =
      ReadLittleEndian(*format, 0, 2) == kPlainSamples && ReadLittleEndian(*format, 14, 2) == 16;
  if (!isPlain16Bit || channels < 1 || channels > 2 || sampleRate <= 0) {
    throw ContentError(path + ".wav: must hold 16-bit samples in one or two channels");
  }

  std::vector<int16_t> samples(data->size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(ReadLittleEndian(*data, i * 2, 2));
  }
  return std::make_shared<AudioClip>(std::move(samples), channels, sampleRate);
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string AudioClip::Name() const { return AssetPath().substr(AssetPath().rfind('/') + 1); }

// The samples of both channels count: 88200 in stereo at 44100 Hz last one second.
float AudioClip::Length() const {
  return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate);
}

}  // namespace vantor
