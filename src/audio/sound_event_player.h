#pragma once

#include <string>

#include "audio/graph/min_max_randomize.h"
#include "audio/table/held_source.h"
#include "engine/core/event.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

// Sounds a handle at its node from its start on. It only announces itself; SoundEventsProvider
// does the playing.
class SoundEventPlayer : public Component {
 public:
  static inline Event<SoundEventPlayer&> OnSoundEventCreated;
  static inline Event<SoundEventPlayer&> OnSoundEventDestroyed;
  static inline Event<SoundEventPlayer&> OnSoundEventPlayed;
  static inline Event<SoundEventPlayer&> OnSoundEventStopped;

  // Lowers the sources to silence over that many seconds and then destroys them.
  static Task<> FadeOut(float time, SourceList sources);

  const SoundGetter& SoundGetter1() const { return _soundGetter; }
  const SourceList& Sources() const { return _sources; }
  void SetSources(SourceList sources) { _sources = std::move(sources); }

  void Play() { OnSoundEventPlayed.Raise(*this); }
  void Stop() { OnSoundEventStopped.Raise(*this); }

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override { OnSoundEventCreated.Raise(*this); }
  void HandleDestroy() override { OnSoundEventDestroyed.Raise(*this); }

  SoundGetter _soundGetter;
  SourceList _sources;

  // For tools that audition an event; the game reads none of them.
  bool _playOnStart = true;
  bool _playOnEnable = false;
  std::string _debugParameter;
  MinMaxRandomize _debugValues;
  MinMaxRandomize _debugFreeze{1, 1};
  float _current = 0;
};

}  // namespace vantor
