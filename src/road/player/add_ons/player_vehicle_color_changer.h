#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class DataColorVantor;
class DataUnitVantor;
class Node;
class Renderers;
class VehicleVantorPresenter;

// Paints each of the car's models in the colour chosen for the selected car.
class PlayerVehicleColorChanger {
 public:
  explicit PlayerVehicleColorChanger(VehicleVantorPresenter& vehicle);

  // Lasts until the model changes.
  void SetColor(const std::shared_ptr<DataColorVantor>& color);

  void Dispose();

 private:
  void PlayerDataSetHandler(const std::shared_ptr<DataUnitVantor>& unit);
  void PlayerModelSetHandler(const Ref<Node>& model);

  std::shared_ptr<DataColorVantor> _currentColorData;
  Ref<Renderers> _renderers;
  Subscriptions _subscriptions;
};

}  // namespace vantor
