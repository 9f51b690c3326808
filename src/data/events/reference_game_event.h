#pragma once

#include "data/selectable/reference_selectable_object.h"
#include "data/stats/settings.h"

namespace vantor {

// An event that lasts for its Duration stat, in seconds. The game's tables hold none.
class ReferenceGameEvent : public ReferenceSelectableObject {
 public:
  void Describe(Fields& fields) override;

  const std::string& DescriptionKey() const { return _descriptionKey; }
  const std::string& IconCaptionKey() const { return _iconCaptionKey; }
  double Weight() const { return _weight; }
  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }

 private:
  std::string _descriptionKey = "event_description";
  std::string _iconCaptionKey = "event_icon_caption";
  double _weight = 100;
  std::shared_ptr<vantor::Settings> _settings = std::make_shared<vantor::Settings>();
};

// A table of events and their timetable.
class ReferenceGameEvents : public ReferenceList<ReferenceGameEvent, ReferenceType::GameEvents> {
 public:
  void Describe(Fields& fields) override;

  double StartEventsTS() const { return _startEventsTS; }
  double Delay() const { return _delay; }

 private:
  double _startEventsTS = 0;
  double _delay = 86400;
};

}  // namespace vantor
