/*
 * Implements the nodes that hold several events. The shared base passes a parameter change to
 * every event that is set, the random container draws an event, and the sequence container gives
 * out an index and moves on.
 */
#include "audio/graph/list_nodes.h"

#include "audio/table/no_repeat_pick.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundNodeBlendContainer);
VANTOR_CONTENT_TYPE(SoundNodeRandomContainer);
VANTOR_CONTENT_TYPE(SoundNodeSequenceContainer);

void SoundNodeList::UpdateParameter(const ValueList& parameters) {
  for (const Ref<SoundNodeBase>& event : _events) {
    if (event) event->UpdateParameter(parameters);
  }
}

void SoundNodeList::Describe(Fields& fields) {
  SoundNodeBase::Describe(fields);
  fields("events", _events);
}

Ref<SoundNodeBase> SoundNodeRandomContainer::GetTrueRandom() {
  // The deny list is kept between calls, as the pick's memory of earlier draws.
  return PickWithoutRepeats(Events(), _uniqueRandomElementsCount, _denyEvents).value_or(nullptr);
}

void SoundNodeRandomContainer::Describe(Fields& fields) {
  SoundNodeList::Describe(fields);
  fields("uniqueRandomElementsCount", _uniqueRandomElementsCount);
}

int32_t SoundNodeSequenceContainer::GetIndex() {
  // With three events the calls give 0, 1, 2, 0. With a reset time of 5, a call 6 seconds after
  // the last gives 0. An empty list also gives 0, so check for events before using the index.
  const bool hasPaused =
      _timeToResetSequence > 0 && Time::Now() - _lastPlayTime > _timeToResetSequence;
  if (hasPaused || _index >= std::ssize(Events())) _index = 0;
  _lastPlayTime = Time::Now();
  return _index++;
}

void SoundNodeSequenceContainer::Describe(Fields& fields) {
  SoundNodeList::Describe(fields);
  fields("timeToResetSequence", _timeToResetSequence);
}

}  // namespace vantor
