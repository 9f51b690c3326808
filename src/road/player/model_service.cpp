#include "road/player/model_service.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/scene/scene.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

Ref<Node> ModelService::GetModel(const DataUnitVantor& unit) {
  return Instantiate(ResourcesLoaderService::Load<Node>(Require(unit.Reference()).TemplatePath()));
}

}  // namespace vantor
