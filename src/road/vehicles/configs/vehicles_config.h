#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "foundations/static_config.h"

namespace vantor {

class Node;
class PhysicsMaterial;
class VehicleVantor;

// The templates that vehicles are made from, before they get a model.
class VehiclesConfig : public StaticConfig {
 public:
  const Ref<VehicleVantor>& PlayerLogicTemplate() const { return _playerLogicTemplate; }
  const Ref<VehicleVantor>& VantorLogicTemplate() const { return _vantorLogicTemplate; }
  const Ref<VehicleVantor>& TrainLogicTemplate() const { return _trainLogicTemplate; }
  const Ref<VehicleVantor>& GetLogicTemplate(bool isTrain) const;
  // Marks the spot of a revive.
  const Ref<Node>& FieldTemplate() const { return _fieldTemplate; }

  // The surface of the player's car while driving and after a crash.
  const std::shared_ptr<PhysicsMaterial>& NormalMat() const { return _normalMat; }
  const std::shared_ptr<PhysicsMaterial>& CrashedMat() const { return _crashedMat; }

  // An engine load, from 0 to 1.
  float MinSpeedForHornSound() const { return _minSpeedForHornSound; }

  void Describe(Fields& fields) override;

 private:
  float _minSpeedForHornSound = 0.5f;
  Ref<VehicleVantor> _playerLogicTemplate;
  Ref<VehicleVantor> _vantorLogicTemplate;
  Ref<VehicleVantor> _trainLogicTemplate;
  Ref<Node> _fieldTemplate;
  std::shared_ptr<PhysicsMaterial> _normalMat;
  std::shared_ptr<PhysicsMaterial> _crashedMat;
};

}  // namespace vantor
