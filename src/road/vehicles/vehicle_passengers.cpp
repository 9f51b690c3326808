/*
 * Keeps hold of the passenger node and the randomizer found in a vehicle's model, and looks for
 * them again each time the subscribed event brings another model. The two subclasses differ only
 * in the presenter event that they listen to.
 */
#include "road/vehicles/vehicle_passengers.h"

#include "road/vehicles/parts/passengers_randomizer.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VehiclePassengers::VehiclePassengers(VehicleVantorPresenter& vehicle,
                                     Event<const Ref<Node>&>& modelChanged)
    : _vehicle(vehicle),
      _modelChanged(modelChanged.Add(this, &VehiclePassengers::ModelChangedHandler)) {}

void VehiclePassengers::FindPassengers(Node& model) {
  const Ref<Node> characters = model.Find("characters");
  if (!characters) return;
  characters->SetActive(true);
  _foundedPassenger = characters->Find(PASSENGERS_KEY);
  // Hidden until ModelChangedHandler has randomized and shows it again; after a direct call to
  // FindPassengers it stays hidden until SetPassengerActive(true).
  SetPassengerActive(false);
  _passengersRandomizer = model.GetComponent<PassengersRandomizer>();
}

void VehiclePassengers::RandomizePassengers() {
  if (_passengersRandomizer) _passengersRandomizer->Randomize();
}

void VehiclePassengers::SetPassengerActive(bool isActive) {
  if (_foundedPassenger) _foundedPassenger->SetActive(isActive);
}

void VehiclePassengers::Dispose() {
  // Dropping the subscription first means that no later model can fill the two references again.
  _modelChanged = {};
  _foundedPassenger = nullptr;
  _passengersRandomizer = nullptr;
}

void VehiclePassengers::ModelChangedHandler(const Ref<Node>& model) {
  FindPassengers(*model);
  RandomizePassengers();
  SetPassengerActive(true);
}

PlayerPassengers::PlayerPassengers(VehicleVantorPresenter& vehicle)
    : VehiclePassengers(vehicle, vehicle.OnPlayerModelSet) {}

VantorPassengers::VantorPassengers(VehicleVantorPresenter& vehicle)
    : VehiclePassengers(vehicle, vehicle.OnVantorModelChanged) {}

}  // namespace vantor
