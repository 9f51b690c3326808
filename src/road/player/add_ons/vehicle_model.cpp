/*
 * Swaps the model hung on the car whenever a new one is set, sending the old one to the pool. It
 * also swaps the physics material of the model's collider: the crashed one after a crash, the
 * normal one again on a spawn or a revive.
 */
#include "road/player/add_ons/vehicle_model.h"

#include "audio/sound_event_player.h"
#include "engine/physics/mesh_collider.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/layers.h"
#include "road/pools/pool_service.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VehicleModel::VehicleModel(VehicleVantorPresenter& vehicle, PoolService& poolService,
                           std::shared_ptr<VehiclesConfig> config)
    : _vehicle(vehicle), _poolService(poolService), _config(ThrowIfNull(std::move(config))) {
  _subscriptions += vehicle.OnPlayerModelSet.Add(this, &VehicleModel::OnModelChange);
  _subscriptions += vehicle.OnSpawned.Add(this, &VehicleModel::SetMaterialStandard);
  _subscriptions += vehicle.OnRevive.Add(this, &VehicleModel::SetMaterialStandard);
  _subscriptions += vehicle.OnCrashed.Add(this, &VehicleModel::OnCrashed);
}

void VehicleModel::OnModelChange(const Ref<Node>& model) {
  // There is nothing to return at the first model.
  if (_model) ReturnModelToPool(_model);
  _model = model;

  if (const Ref<Node> effects = model->Find("effects")) effects->SetActive(true);
  ExtensionsBase::SetParentAndReset(*model, _vehicle.View()->ModelParent());
  model->SetActive(true);
  // Both parts belong to the model, so they are looked up again at each change. Either may be
  // missing, which is why the other methods test them before use.
  _mainCollider = model->GetComponentInChildren<MeshCollider>();
  _soundPlayer = model->GetComponent<SoundEventPlayer>();
  ExtensionMethods::SetLayer(&_vehicle.GetNode(),
                             _vehicle.IsMe() ? Layers::Player() : Layers::Other());
}

void VehicleModel::ReturnModelToPool(const Ref<Node>& model) {
  _poolService.PutIntoPool(_vehicle.IsTrain() ? "trainModel" : "carModel", model);
}

void VehicleModel::SetMaterialStandard() {
  if (_mainCollider) _mainCollider->SetMaterial(_config->NormalMat());
}

void VehicleModel::OnCrashed(VehicleVantorPresenter& vehicle) {
  if (_soundPlayer) _soundPlayer->Stop();
  // A train falls silent like a car but keeps its normal material.
  if (_mainCollider && !vehicle.IsTrain()) _mainCollider->SetMaterial(_config->CrashedMat());
}

}  // namespace vantor
