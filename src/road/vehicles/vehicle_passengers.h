#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class Node;
class PassengersRandomizer;
class VehicleVantorPresenter;

// Seats new passengers whenever a vehicle gets a model.
class VehiclePassengers {
 public:
  static constexpr std::string_view PASSENGERS_KEY = "Passenger";

  VehiclePassengers(const VehiclePassengers&) = delete;
  VehiclePassengers& operator=(const VehiclePassengers&) = delete;

  VehicleVantorPresenter& Vehicle() const { return _vehicle; }

  // A model without "characters" leaves those of the one before in place.
  void FindPassengers(Node& model);
  void RandomizePassengers();
  void SetPassengerActive(bool isActive);

  void Dispose();

 protected:
  VehiclePassengers(VehicleVantorPresenter& vehicle, Event<const Ref<Node>&>& modelChanged);

 private:
  void ModelChangedHandler(const Ref<Node>& model);

  VehicleVantorPresenter& _vehicle;
  Ref<Node> _foundedPassenger;
  Ref<PassengersRandomizer> _passengersRandomizer;
  Subscription _modelChanged;
};

// For the player's car.
class PlayerPassengers : public VehiclePassengers {
 public:
  explicit PlayerPassengers(VehicleVantorPresenter& vehicle);
};

// For a road car or a train.
class VantorPassengers : public VehiclePassengers {
 public:
  explicit VantorPassengers(VehicleVantorPresenter& vehicle);
};

}  // namespace vantor
