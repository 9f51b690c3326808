#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundations/static_config.h"

namespace vantor {

class Node;

// The model templates that road cars and trains are drawn from.
class VantorModelsConfig : public StaticConfig {
 public:
  const std::vector<Ref<Node>>& CarsModels() const { return _carsModels; }
  const std::vector<Ref<Node>>& TrainsModels() const { return _trainsModels; }
  const std::vector<Ref<Node>>& Models(bool isTrain) const {
    return isTrain ? _trainsModels : _carsModels;
  }

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Node>> _carsModels;
  std::vector<Ref<Node>> _trainsModels;
};

}  // namespace vantor
