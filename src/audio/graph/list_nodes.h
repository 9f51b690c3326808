#pragma once

#include <cstdint>
#include <vector>

#include "audio/graph/sound_node_base.h"

namespace vantor {

// Base of the nodes that combine, or choose among, several events.
class SoundNodeList : public SoundNodeBase {
 public:
  const std::vector<Ref<SoundNodeBase>>& Events() const { return _events; }

  using SoundNodeBase::UpdateParameter;
  void UpdateParameter(const ValueList& parameters) override;

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<SoundNodeBase>> _events;
};

// Plays all its events at once.
class SoundNodeBlendContainer : public SoundNodeList {};

// Plays one of its events, drawn so that a number of plays in a row differ.
class SoundNodeRandomContainer : public SoundNodeList {
 public:
  // Empty when there are no events.
  Ref<SoundNodeBase> GetTrueRandom();

  void Describe(Fields& fields) override;

 private:
  int32_t _uniqueRandomElementsCount = 1;
  std::vector<Ref<SoundNodeBase>> _denyEvents;
};

// Plays its events in turn, and starts over after the last or after a pause.
class SoundNodeSequenceContainer : public SoundNodeList {
 public:
  int32_t GetIndex();

  void Describe(Fields& fields) override;

 private:
  // Zero or less for never.
  float _timeToResetSequence = -1;
  int32_t _index = 0;
  double _lastPlayTime = 0;
};

}  // namespace vantor
