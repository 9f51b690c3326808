#include "data/events/reference_game_event.h"

#include "data/stored.h"

namespace vantor {

void ReferenceGameEvent::Describe(Fields& fields) {
  ReferenceSelectableObject::Describe(fields);
  fields("weight", _weight);
  fields("iconCaptionKey", _iconCaptionKey);
  fields("descriptionKey", _descriptionKey);
  fields("settings", _settings);
}

DictionaryPtr ReferenceGameEvent::Serialize() const {
  auto dictionary = ReferenceSelectableObject::Serialize();
  dictionary->Set("weight", _weight);
  dictionary->Set("iconCaptionKey", _iconCaptionKey);
  dictionary->Set("descriptionKey", _descriptionKey);
  dictionary->Set("settings", SerializeOrNull(_settings));
  return dictionary;
}

void ReferenceGameEvent::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceSelectableObject::Deserialize(dictionary);
  _weight = Stored::Real(dictionary, "weight");
  _iconCaptionKey = Stored::Text(dictionary, "iconCaptionKey");
  _descriptionKey = Stored::Text(dictionary, "descriptionKey");
  _settings = FromDictionary<vantor::Settings>(Stored::Nested(dictionary, "settings"));
}

void ReferenceGameEvents::Describe(Fields& fields) {
  ReferenceList::Describe(fields);
  fields("startEventsTS", _startEventsTS);
  fields("delay", _delay);
}

}  // namespace vantor
