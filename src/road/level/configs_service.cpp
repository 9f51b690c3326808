/*
 * Hands out the config providers that content fills in through Describe, sharing ownership with
 * the caller.
 */
#include "road/level/configs_service.h"

#include "integrations/analytics/analytics_configs.h"
#include "road/level/level_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ConfigsService);

// Turning the concrete pointer into one to its interface needs the full class, which is why this
// body sits beside the includes.
std::shared_ptr<IVehiclesConfigsProvider> ConfigsService::VehiclesConfigsProvider() const {
  return _vehiclesConfigsProvider;
}

std::shared_ptr<ILevelsConfigsProvider> ConfigsService::LevelsConfigsProvider() const {
  return _levelsConfigsProvider;
}

void ConfigsService::Describe(Fields& fields) {
  fields("VehiclesConfigsProvider", _vehiclesConfigsProvider);
  fields("LevelsConfigsProvider", _levelsConfigsProvider);
  fields("AnalyticsConfigsProvider", _analyticsConfigsProvider);
}

}  // namespace vantor
