#pragma once

#include "engine/core/math.h"

namespace vantor {

class Node;

// A position with a rotation.
struct Pose {
  Vec3 position;
  Quat rotation;

  // In the world.
  static Pose Of(const Node& node);

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }

  // This pose as seen from another.
  Pose RelativeTo(const Pose& frame) const {
    const Quat inverse = glm::conjugate(frame.rotation);
    return {inverse * (position - frame.position), inverse * rotation};
  }

  bool operator==(const Pose&) const = default;
};

}  // namespace vantor
