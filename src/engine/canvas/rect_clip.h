#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Cuts the drawing and the input of everything below its node to the node's rectangle.
class RectClip : public Component {};

}  // namespace vantor
