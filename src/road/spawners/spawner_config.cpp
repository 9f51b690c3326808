/*
 * Binds the three blocks of spawner stats to their names in the config content.
 */
#include "road/spawners/spawner_config.h"

#include "data/stats/settings.h"
#include "engine/content/content.h"

namespace vantor {

void SpawnerConfig::Describe(Fields& fields) {
  fields("Settings", Settings);
  fields("VantorSettings", VantorSettings);
  fields("TrainSettings", TrainSettings);
}

}  // namespace vantor
