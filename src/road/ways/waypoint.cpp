/*
 * Gives a waypoint its position, which is that of its node, and the settings of the car it refers
 * to. All waypoints share one data service, so Construct must have run before Settings is called
 * on any of them. CheckOnChange needs no service, since it looks only at the id.
 */
#include "road/ways/waypoint.h"

#include "data/records/data.h"
#include "engine/core/static_slot.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Waypoint);

namespace {

constexpr std::string_view kNoUnit = "units.empty";

Ref<DataService>& SharedDataService() {
  // A local static is created on the first call, so it does not depend on the initialization order
  // of other globals.
  static StaticSlot<DataService> dataService;
  return dataService;
}

}  // namespace

void Waypoint::Construct(const Ref<DataService>& dataService) {
  SharedDataService() = ThrowIfNull(dataService);
}

Vec3 Waypoint::Position() const { return GetNode().Position(); }

bool Waypoint::CheckOnChange() const {
  const std::string& id = _settingsFromUnit.ReferenceId();
  return !id.empty() && id != kNoUnit;
}

std::shared_ptr<Settings> Waypoint::Settings() const {
  const auto record = SharedDataService()->GetData<Data>(_settingsFromUnit);
  return record ? record->GetDataSettings() : nullptr;
}

void Waypoint::Describe(Fields& fields) {
  fields("callbackOnSelect", _callbackOnSelect);
  fields("index", _index);
  fields("type", _type);
  fields("radius", _radius);
  fields("distanceFromStart", _distanceFromStart);
  fields("distanceToNext", _distanceToNext);
  fields("direction", _direction);
  fields("settingsFromUnit", _settingsFromUnit);
}

}  // namespace vantor
