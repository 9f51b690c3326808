/*
 * Ties each of the shield's settings to the field name by which a config refers to it.
 */
#include "services/ability/ability_config.h"

#include "engine/content/content.h"

namespace vantor {

void AbilityConfig::Describe(Fields& fields) {
  fields("countMax", _countMax);
  fields("timerMax", _timerMax);
  fields("timeStep", _timeStep);
  fields("minAvailableLevelIndex", _minAvailableLevelIndex);
}

}  // namespace vantor
