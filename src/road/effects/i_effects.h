#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class Node;

// Shows particle effects by their ids.
class IEffects {
 public:
  virtual ~IEffects() = default;

  // Empty for a negative or unknown id.
  virtual Ref<Node> Play(int32_t id, Vec3 position, Quat rotation) = 0;
};

}  // namespace vantor
