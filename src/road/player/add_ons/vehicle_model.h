#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class Collider;
class Node;
class PoolService;
class SoundEventPlayer;
class VehicleVantorPresenter;
class VehiclesConfig;

// Holds the model of the player's car: hangs it on the car, parks the one before, and gives it the
// surface of a wreck or of a sound car.
class VehicleModel {
 public:
  VehicleModel(VehicleVantorPresenter& vehicle, PoolService& poolService,
               std::shared_ptr<VehiclesConfig> config);

  void Dispose() { _subscriptions.Clear(); }

 private:
  void OnModelChange(const Ref<Node>& model);
  void ReturnModelToPool(const Ref<Node>& model);
  void SetMaterialStandard();
  void OnCrashed(VehicleVantorPresenter& vehicle);

  VehicleVantorPresenter& _vehicle;
  PoolService& _poolService;
  std::shared_ptr<VehiclesConfig> _config;

  Ref<Node> _model;
  Ref<SoundEventPlayer> _soundPlayer;
  Ref<Collider> _mainCollider;
  Subscriptions _subscriptions;
};

}  // namespace vantor
