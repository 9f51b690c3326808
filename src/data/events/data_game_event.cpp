/*
 * Keeps an event's start time and informed flag, and works out the time left from its Duration
 * setting. Start, SetInformed and Reset change the state first and then call Send. TimeLeft reads
 * the clock on each call, so an event runs out without any update to its record.
 */
#include "data/events/data_game_event.h"

#include "data/stored.h"
#include "foundations/extensions/date_time_extensions.h"

namespace vantor {

double DataGameEvent::TimeLeft() const {
  const Settings& stats = Require(Require(Reference()).Settings());
  const double duration = stats[SettingName::Duration]->Current();
  const double left = _startTS + duration - DateTimeExtensions::CurrentTime();
  // With a duration of 100, a start 10 seconds ahead leaves 110, which becomes -1; a start 130
  // seconds ago leaves -30.
  return left > duration ? -1 : left;
}

void DataGameEvent::Start() {
  _startTS = DateTimeExtensions::CurrentTime();
  Send();
}

void DataGameEvent::SetInformed(bool value) {
  _isInformed = value;
  Send();
}

void DataGameEvent::Reset() {
  _startTS = 0;
  _isInformed = false;
  SetCurrentState(false);
  Send();
}

DictionaryPtr DataGameEvent::Serialize() const {
  auto data = DataSelectableObject::Serialize();
  data->Set("startTS", _startTS);
  data->Set("isInformed", _isInformed);
  return data;
}

void DataGameEvent::Deserialize(const DictionaryPtr& data) {
  DataSelectableObject::Deserialize(data);
  _startTS = Stored::Real(data, "startTS");
  _isInformed = Stored::Flag(data, "isInformed");
}

bool DataGameEvents::CurrentIsActual() const {
  const auto current = Current();
  return current && current->IsActual();
}

}  // namespace vantor
