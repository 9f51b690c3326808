#pragma once

#include <memory>
#include <string>

#include "foundations/serializable_dictionary.h"
#include "road/vehicles/configs/vehicle_config.h"

namespace vantor {

class BasePlayerMovementConfig;
class ChaserMovementConfig;
class PlayerSoundConfig;

// Hands out the tuning of the vehicles' movement.
class IVehiclesConfigsProvider {
 public:
  virtual ~IVehiclesConfigsProvider() = default;

  virtual std::shared_ptr<vantor::BasePlayerMovementConfig> BasePlayerMovementConfig() const = 0;
  virtual std::shared_ptr<vantor::ChaserMovementConfig> ChaserMovementConfig() const = 0;
  virtual std::shared_ptr<vantor::PlayerSoundConfig> PlayerSoundConfig() const = 0;
  // The default for a car without tuning of its own.
  virtual std::shared_ptr<VehicleConfig> GetConfig(const std::string& id) const = 0;
};

// The cars' own tuning by their ids, and what all share.
struct VehiclesConfigsContainer
    : SerializableDictionary<std::string, std::shared_ptr<VehicleConfig>> {
  void Describe(Fields& fields) override;

  std::shared_ptr<vantor::BasePlayerMovementConfig> BasePlayerMovementConfig;
  std::shared_ptr<vantor::ChaserMovementConfig> ChaserMovementConfig;
  std::shared_ptr<vantor::PlayerSoundConfig> PlayerSoundConfig;
  std::shared_ptr<VehicleConfig> DefaultVehicleConfig;
};

// The asset "Configs/VehiclesConfigsProvider".
class VehiclesConfigsProvider : public Asset, public IVehiclesConfigsProvider {
 public:
  std::shared_ptr<vantor::BasePlayerMovementConfig> BasePlayerMovementConfig() const override;
  std::shared_ptr<vantor::ChaserMovementConfig> ChaserMovementConfig() const override;
  std::shared_ptr<vantor::PlayerSoundConfig> PlayerSoundConfig() const override;
  std::shared_ptr<VehicleConfig> GetConfig(const std::string& id) const override;

  void Describe(Fields& fields) override;

 private:
  VehiclesConfigsContainer _container;
};

}  // namespace vantor
