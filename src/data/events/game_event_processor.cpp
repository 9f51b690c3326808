/*
 * Tells whether a configured event is running, by way of its player record. Construct must fill
 * DataLinks::records before Check is called; the bonus filter needs only its own list.
 */
#include "data/events/game_event_processor.h"

#include <algorithm>

#include "data/events/data_game_event.h"

namespace vantor {

GameEventProcessor::GameEventProcessor(std::string id)
    : _eventReference(ReferenceType::GameEvents, std::move(id)) {}

void GameEventProcessor::Construct(IPayer& dataService) { DataLinks::records = &dataService; }

void GameEventProcessor::Describe(Fields& fields) {
  fields("eventReference", _eventReference);
  fields("filterBonusTypes", _filterBonusTypes);
}

bool GameEventProcessor::Check() const {
  const auto event = DataLinks::records->GetData<DataGameEvent>(_eventReference);
  return event && event->IsActual();
}

bool GameEventProcessor::CheckBonusType(std::string_view bonusType) const {
  // The list names the types to hold back, so an empty list lets every type through.
  return std::ranges::find(_filterBonusTypes, bonusType) == _filterBonusTypes.end();
}

}  // namespace vantor
