#pragma once

#include <memory>

namespace vantor {

class DataUnitVantor;

// The garage's view of a car.
class IUnitPreview {
 public:
  virtual ~IUnitPreview() = default;

  // Shows the car in its current colour.
  virtual void Set(const std::shared_ptr<DataUnitVantor>& unit) = 0;
};

}  // namespace vantor
