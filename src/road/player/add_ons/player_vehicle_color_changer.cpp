/*
 * Remembers the current colour of the unit given to the car and paints each new model with it. The
 * unit's data must be set before the model, since the model's handler paints at once with the
 * remembered colour.
 */
#include "road/player/add_ons/player_vehicle_color_changer.h"

#include "data/cars/data_color_vantor.h"
#include "data/cars/data_unit_vantor.h"
#include "engine/core/log.h"
#include "road/vehicles/parts/renderers.h"
#include "road/vehicles/vehicle_exception.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

PlayerVehicleColorChanger::PlayerVehicleColorChanger(VehicleVantorPresenter& vehicle) {
  _subscriptions +=
      vehicle.OnPlayerDataSet.Add(this, &PlayerVehicleColorChanger::PlayerDataSetHandler);
  _subscriptions +=
      vehicle.OnPlayerModelSet.Add(this, &PlayerVehicleColorChanger::PlayerModelSetHandler);
}

void PlayerVehicleColorChanger::SetColor(const std::shared_ptr<DataColorVantor>& color) {
  if (!color || !_renderers) {
    // Also reached when the model has no Renderers, or before the first model is set. The error is
    // logged and the model keeps its colour.
    return Log::Exception(VehicleException("Can not set player vehicle color"));
  }
  _renderers->SetColor(Require(color->Reference()).UvIndex());
}

void PlayerVehicleColorChanger::Dispose() {
  _subscriptions.Clear();
  _currentColorData = nullptr;
  _renderers = nullptr;
}

void PlayerVehicleColorChanger::PlayerDataSetHandler(const std::shared_ptr<DataUnitVantor>& unit) {
  _currentColorData = Require(unit->Colors()).Current();
}

void PlayerVehicleColorChanger::PlayerModelSetHandler(const Ref<Node>& model) {
  _renderers = model->GetComponent<Renderers>();
  SetColor(_currentColorData);
}

}  // namespace vantor
