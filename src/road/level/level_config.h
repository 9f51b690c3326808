#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundations/serializable_dictionary.h"

namespace vantor {

class Material;
class Node;

// What a level's template leaves open: optional dressing, and the pursuers' head start.
struct LevelConfig : Asset {
  void Describe(Fields& fields) override;

  std::shared_ptr<Material> LevelMaterial;
  std::shared_ptr<Material> RoadMaterial;
  std::vector<Ref<Node>> Buildings;
  bool ShouldUseStartChasingDelay = false;
  // Seconds between the knock that alerts a pursuer and its setting off.
  float StartChasingDelay = 0;
};

class ILevelsConfigsProvider {
 public:
  virtual ~ILevelsConfigsProvider() = default;

  // The default for a level without a config of its own.
  virtual std::shared_ptr<LevelConfig> GetConfig(const std::string& levelId) const = 0;
};

struct LevelsConfigsContainer : SerializableDictionary<std::string, std::shared_ptr<LevelConfig>> {
  void Describe(Fields& fields) override;

  std::shared_ptr<LevelConfig> DefaultLevelConfig;
};

// The asset "Configs/LevelsConfigsProvider".
class LevelsConfigsProvider : public Asset, public ILevelsConfigsProvider {
 public:
  std::shared_ptr<LevelConfig> GetConfig(const std::string& levelId) const override;

  void Describe(Fields& fields) override;

 private:
  LevelsConfigsContainer _container;
};

}  // namespace vantor
