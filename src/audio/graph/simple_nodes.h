#pragma once

#include <memory>

#include "audio/graph/min_max_randomize.h"
#include "audio/graph/sound_node_base.h"

namespace vantor {

class AudioListener;

// The head of an event. Its list shrinks to the sources that still sound.
class SoundNodePlay : public SoundNodeSimple {
 public:
  void SetSource(SourceList sources) override;
  bool IsLooping() const;

 private:
  Task<> Watch(HeldSource source);

  TaskScope _watches;
};

// Loops its output's sources.
class SoundNodeLoop : public SoundNodeSimple {};

// Plays its output again each time the clip ends, until another repeater starts.
class SoundNodeRepeater : public SoundNodeSimple {};

// Puts its output's sources on the node given with the play, so that they follow it.
class SoundNodeTranform : public SoundNodeSimple {};

// Starts each source late, by a drawn number of seconds.
class SoundNodeDelay : public SoundNodeSimple {
 public:
  const MinMaxRandomize& Delay() const { return _delay; }

  void Describe(Fields& fields) override;

 private:
  MinMaxRandomize _delay{0.05f, 0.1f};
};

// Plays only within a distance of the listener.
class SoundNodeListenerDistance : public SoundNodeSimple {
 public:
  float Distance() const { return _distance; }
  const Ref<AudioListener>& Listener() const { return _listener; }
  void SetListener(Ref<AudioListener> listener) { _listener = std::move(listener); }

  void Describe(Fields& fields) override;

 private:
  float _distance = 50;
  Ref<AudioListener> _listener;
};

// Routes its output's sources to another group.
class SoundNodeMixer : public SoundNodeSimple {
 public:
  const std::shared_ptr<AudioMixerGroup>& MixerGroup() const { return _audioMixerGroup; }

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<AudioMixerGroup> _audioMixerGroup;
};

// Plays by chance.
class SoundNodeProbability : public SoundNodeSimple {
 public:
  float Probability() const { return _probability; }

  void Describe(Fields& fields) override;

 private:
  float _probability = 1;
};

// Draws a pitch for each source.
class SoundNodeRandomPitch : public SoundNodeSimple {
 public:
  const MinMaxRandomize& Pitch() const { return _pitch; }

  void Describe(Fields& fields) override;

 private:
  MinMaxRandomize _pitch{0.95f, 1.05f};
};

// Draws a volume for each source.
class SoundNodeVolume : public SoundNodeSimple {
 public:
  const MinMaxRandomize& Volume() const { return _volume; }

  void Describe(Fields& fields) override;

 private:
  MinMaxRandomize _volume{0.9f, 1};
};

// Drops a play that comes too soon after the last, in seconds of the wall clock.
class SoundNodeTimeAccess : public SoundNodeSimple {
 public:
  float TimeAccess() const { return _timeAccess; }
  double LastTime() const { return _lastTime; }
  void SetLastTime(double time) { _lastTime = time; }

  void Describe(Fields& fields) override;

 private:
  float _timeAccess = 0.125f;
  double _lastTime = 0;
};

}  // namespace vantor
