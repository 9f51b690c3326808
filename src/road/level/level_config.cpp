/*
 * Names the authored fields of level configs and finds a config by level id, with one shared
 * default for ids that have no entry.
 */
#include "road/level/level_config.h"

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace vantor {

void LevelConfig::Describe(Fields& fields) {
  fields("LevelMaterial", LevelMaterial);
  fields("RoadMaterial", RoadMaterial);
  fields("Buildings", Buildings);
  fields("ShouldUseStartChasingDelay", ShouldUseStartChasingDelay);
  fields("StartChasingDelay", StartChasingDelay);
}

void LevelsConfigsContainer::Describe(Fields& fields) {
  SerializableDictionary::Describe(fields);
  fields("DefaultLevelConfig", DefaultLevelConfig);
}

std::shared_ptr<LevelConfig> LevelsConfigsProvider::GetConfig(const std::string& levelId) const {
  // Only a missing key leads to the default: an entry that is present but empty is returned as it
  // is.
  return _container.ContainsKey(levelId) ? _container[levelId] : _container.DefaultLevelConfig;
}

void LevelsConfigsProvider::Describe(Fields& fields) { fields("container", _container); }

}  // namespace vantor
