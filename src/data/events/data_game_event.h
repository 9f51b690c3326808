#pragma once

#include "data/events/reference_game_event.h"
#include "data/selectable/data_selectable_object.h"

namespace vantor {

// When an event started for this player, and whether they were told.
class DataGameEvent : public DataSelectableObject {
 public:
  using DataSelectableObject::DataSelectableObject;

  std::shared_ptr<ReferenceGameEvent> Reference() const {
    return ReferenceAs<ReferenceGameEvent>();
  }

  // These two setters report no change.
  double StartTS() const { return _startTS; }
  void SetStartTS(double stamp) { _startTS = stamp; }
  bool IsInformed() const { return _isInformed; }
  void SetIsInformed(bool isInformed) { _isInformed = isInformed; }

  // In seconds; -1 when the start lies in the future.
  double TimeLeft() const;
  bool IsActual() const { return TimeLeft() > 0; }

  void Start();
  void SetInformed(bool value);
  void Reset() override;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  double _startTS = 0;
  bool _isInformed = false;
};

// The events, of which the chosen one is on.
class DataGameEvents
    : public TypedSelectableObjects<DataGameEvent, ReferenceGameEvents, ReferenceType::GameEvents> {
 public:
  using TypedSelectableObjects::TypedSelectableObjects;

  bool CurrentIsActual() const;
};

}  // namespace vantor
