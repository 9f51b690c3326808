/*
 * Binds the fields of an event definition and of the event table to content keys. Both Describe
 * methods call their base first, so that inherited fields are bound too.
 */
#include "data/events/reference_game_event.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceGameEvent);

void ReferenceGameEvent::Describe(Fields& fields) {
  ReferenceSelectableObject::Describe(fields);
  fields("weight", _weight);
  fields("iconCaptionKey", _iconCaptionKey);
  fields("descriptionKey", _descriptionKey);
  fields("settings", _settings);
}

void ReferenceGameEvents::Describe(Fields& fields) {
  ReferenceList::Describe(fields);
  fields("startEventsTS", _startEventsTS);
  fields("delay", _delay);
}

}  // namespace vantor
