#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace vantor {

class Node;
class TrailRenderer;

// Wipes a model's trails, so that a vehicle that is put elsewhere draws no line to there.
class VehicleEffectsHelper {
 public:
  void CacheModelEffects(const Node& model);
  void ClearTrails();

 private:
  std::vector<Ref<TrailRenderer>> _trails;
};

}  // namespace vantor
