/*
 * Reads a node's world position and rotation as one pose.
 */
#include "engine/physics/pose.h"

#include "engine/scene/node.h"

namespace vantor {

Pose Pose::Of(const Node& node) { return {node.Position(), node.Rotation()}; }

}  // namespace vantor
