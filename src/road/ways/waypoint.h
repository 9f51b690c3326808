#pragma once

#include <memory>

#include "data/definitions/reference_getter.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundations/types/authored_event.h"

namespace vantor {

class DataService;
class Settings;

// Only Stop means anything in play: the first is the player's start, and one ahead ends a drive.
enum class WaypointType { None, Finish, Start, Stop };
VANTOR_ENUM(WaypointType, None, Finish, Start, Stop);

// One point of a way, with the heading and distance that the level's author worked out for it.
class Waypoint : public Component {
 public:
  // Gives all waypoints the data that Settings looks in. Throws ArgumentNullError.
  static void Construct(const Ref<DataService>& dataService);

  Vec3 Position() const;
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  WaypointType Type() const { return _type; }
  // How near the player has to come.
  float Radius() const { return _radius; }

  Vec3 Direction() const { return _direction; }
  void SetDirection(Vec3 direction) { _direction = direction; }
  float DistanceFromStart() const { return _distanceFromStart; }
  void SetDistanceFromStart(float fullDistance) { _distanceFromStart = fullDistance; }
  void SetDistanceToNext(float distance) { _distanceToNext = distance; }

  // A waypoint that names a car is in a speed zone, with that car's top speed as the limit.
  const ReferenceGetter& SettingsFromUnit() const { return _settingsFromUnit; }
  bool CheckOnChange() const;
  // Null when there is no such car.
  std::shared_ptr<vantor::Settings> Settings() const;

  // A vehicle has taken this as its current waypoint.
  void Select() const { _callbackOnSelect.Raise(); }

  void Describe(Fields& fields) override;

 private:
  // What a vehicle reads in every step comes first, beside the node.
  WaypointType _type = WaypointType::None;
  Vec3 _direction;
  int _index = -1;
  float _radius = 5;
  float _distanceFromStart = 0;
  float _distanceToNext = 0;
  OnVoidEvent _callbackOnSelect;
  ReferenceGetter _settingsFromUnit{ReferenceType::Units, ""};
};

}  // namespace vantor
