/*
 * Offers the vehicle, level and analytics configs through one interface, so that callers do not
 * depend on the component that holds them. The first two providers are also given out by
 * interface, the third by its own type.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace vantor {

// Declarations are enough here, as the header only stores and returns pointers to these types.
class ILevelsConfigsProvider;
class IVehiclesConfigsProvider;
class LevelsConfigsProvider;
class VehiclesConfigsProvider;
struct AnalyticsConfigsProvider;

class IConfigsService {
 public:
  virtual ~IConfigsService() = default;

  virtual std::shared_ptr<IVehiclesConfigsProvider> VehiclesConfigsProvider() const = 0;
  virtual std::shared_ptr<ILevelsConfigsProvider> LevelsConfigsProvider() const = 0;
  // The method's name hides the type's within the class, so the type has to be qualified.
  virtual std::shared_ptr<vantor::AnalyticsConfigsProvider> AnalyticsConfigsProvider() const = 0;
};

// Holds the providers of configs that the scene names.
class ConfigsService : public Component, public IConfigsService {
 public:
  std::shared_ptr<IVehiclesConfigsProvider> VehiclesConfigsProvider() const override;
  std::shared_ptr<ILevelsConfigsProvider> LevelsConfigsProvider() const override;
  // It can stay inline because the field already has the returned type and no conversion is
  // needed.
  std::shared_ptr<vantor::AnalyticsConfigsProvider> AnalyticsConfigsProvider() const override {
    return _analyticsConfigsProvider;
  }

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<vantor::VehiclesConfigsProvider> _vehiclesConfigsProvider;
  std::shared_ptr<vantor::LevelsConfigsProvider> _levelsConfigsProvider;
  std::shared_ptr<vantor::AnalyticsConfigsProvider> _analyticsConfigsProvider;
};

}  // namespace vantor
