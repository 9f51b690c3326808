#pragma once

#include "engine/core/ref.h"

namespace vantor {

class DataUnitVantor;
class Node;

namespace ModelService {

// A new copy of the car's model. Throws ContentError when the content has none.
Ref<Node> GetModel(const DataUnitVantor& unit);

}  // namespace ModelService

}  // namespace vantor
