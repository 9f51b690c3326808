#pragma once

#include "engine/core/ref.h"

namespace vantor {

class DataUnitVantor;
class Node;

namespace ModelService {

// A new copy of the car's model.
Ref<Node> GetModel(const DataUnitVantor& unit);

}  // namespace ModelService

}  // namespace vantor
