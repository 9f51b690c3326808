/*
 * Lends pooled sources by lease number: a holder remembers the number it saw, and a reclaim raises
 * it, so older holders read as empty.
 */
#include "audio/table/held_source.h"

#include "engine/scene/node.h"

namespace vantor {

// A sound may be following a node when that node is copied.
VANTOR_CONTENT_TYPE(PooledAudioSource);

void PooledAudioSource::Reclaim() {
  ++_lease;
  GetNode().SetParent(_holder);
}

HeldSource::HeldSource(const Ref<AudioSource>& source)
    : _source(source),
      _pooled(source.As<PooledAudioSource>()),
      _lease(_pooled ? _pooled->Lease() : 0) {}

Ref<AudioSource> HeldSource::Get() const {
  return _pooled && _pooled->Lease() != _lease ? nullptr : _source;
}

HeldSource HeldSource::TakeOver() const {
  const Ref<AudioSource> source = Get();
  // The lease must rise before the new holder is built: with the old one at 3, the new one records
  // 4 and alone still matches.
  if (source && _pooled) _pooled->Reclaim();
  return HeldSource(source);
}

std::vector<Ref<AudioSource>> LiveSources(const SourceList& sources) {
  if (!sources) return {};

  std::vector<Ref<AudioSource>> live;
  for (const HeldSource& source : *sources) {
    if (source) live.push_back(source.Get());
  }
  return live;
}

}  // namespace vantor
