/*
 * Ties the vehicle templates, the player's two surfaces and the horn threshold to their content
 * names, and picks the template for traffic.
 */
#include "road/vehicles/configs/vehicles_config.h"

#include "engine/content/content.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/node.h"
#include "road/vehicles/vehicle_vantor.h"

namespace vantor {

// Chooses between the train and the road car only; the player's template has its own getter.
const Ref<VehicleVantor>& VehiclesConfig::GetLogicTemplate(bool isTrain) const {
  return isTrain ? _trainLogicTemplate : _vantorLogicTemplate;
}

void VehiclesConfig::Describe(Fields& fields) {
  fields("MinSpeedForHornSound", _minSpeedForHornSound);
  fields("PlayerLogicTemplate", _playerLogicTemplate);
  fields("VantorLogicTemplate", _vantorLogicTemplate);
  fields("TrainLogicTemplate", _trainLogicTemplate);
  fields("FieldTemplate", _fieldTemplate);
  fields("NormalMat", _normalMat);
  fields("CrashedMat", _crashedMat);
}

}  // namespace vantor
