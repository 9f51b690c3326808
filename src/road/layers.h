#pragma once

#include "engine/scene/layer_table.h"

namespace vantor {

// The layers by which things on the road are told apart; -1 for one that the content lacks.
namespace Layers {

int Parallel();
int Player();
int Other();
int Garage();
int Death();
int Chaser();
int Train();
int Reward();
int Default();
int Crashed();

}  // namespace Layers

namespace Mask {

// What vehicles drive on.
LayerMask BridgeAndDefault();

}  // namespace Mask

}  // namespace vantor
