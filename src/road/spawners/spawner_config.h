#pragma once

#include <memory>

#include "foundations/static_config.h"

namespace vantor {

class Settings;

// The stats that spawners start from. The road cars' block must hold a Speed.
struct SpawnerConfig : StaticConfig {
  void Describe(Fields& fields) override;

  std::shared_ptr<vantor::Settings> Settings;
  std::shared_ptr<vantor::Settings> VantorSettings;
  std::shared_ptr<vantor::Settings> TrainSettings;
};

}  // namespace vantor
