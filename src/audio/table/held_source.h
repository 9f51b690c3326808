#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace vantor {

// A source that the sounds service lends out for one sound after another.
class PooledAudioSource : public AudioSource {
 public:
  explicit PooledAudioSource(Ref<Node> holder = {}) : _holder(std::move(holder)) {}

  // Changes whenever the source passes into other hands.
  uint32_t Lease() const { return _lease; }
  // Puts the source back under the pool's holder, out of reach of all who held it.
  void Reclaim();

 private:
  Ref<Node> _holder;
  uint32_t _lease = 0;
};

// A source for as long as it plays the sound it was taken for. It reads as empty once the source
// is back in the pool, so that a late stop or fade cannot hit the next sound.
class HeldSource {
 public:
  HeldSource() = default;
  explicit HeldSource(const Ref<AudioSource>& source);

  Ref<AudioSource> Get() const;
  explicit operator bool() const { return static_cast<bool>(Get()); }
  Ref<AudioSource> operator->() const { return Get(); }
  bool IsPlaying() const { return *this && _source->IsPlaying(); }

  // The only hold on the source from now on. It plays on, whatever becomes of its former parent.
  HeldSource TakeOver() const;

  bool operator==(const HeldSource&) const = default;

 private:
  Ref<AudioSource> _source;
  Ref<PooledAudioSource> _pooled;
  uint32_t _lease = 0;
};

// The sources that a play started, shared by the nodes it passed through; null when it had no
// result.
using SourceList = std::shared_ptr<std::vector<HeldSource>>;

// Those of the list that are still held.
std::vector<Ref<AudioSource>> LiveSources(const SourceList& sources);

}  // namespace vantor
