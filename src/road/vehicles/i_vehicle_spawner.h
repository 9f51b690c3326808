#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace vantor {

class Clamper;
class VehicleVantorPresenter;
class Way;

// What a road car or a train needs of the spawner that it belongs to.
class IVehicleSpawner {
 public:
  virtual ~IVehicleSpawner() = default;

  virtual Ref<vantor::Way> Way() const = 0;
  virtual const Clamper& Speed() const = 0;
  virtual bool IsCanRotate() const = 0;

  virtual void OnEndWay(const std::shared_ptr<VehicleVantorPresenter>& vehicle) = 0;
  virtual void ProcessCrashedVehicle(const std::shared_ptr<VehicleVantorPresenter>& vehicle) = 0;

  virtual void Dispose() = 0;
};

}  // namespace vantor
