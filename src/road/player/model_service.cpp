/*
 * Loads the template that the car's reference data names and returns a new instance of it, or
 * throws an error naming the car and the path.
 */
#include "road/player/model_service.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

Ref<Node> ModelService::GetModel(const DataUnitVantor& unit) {
  const std::string& path = Require(unit.Reference()).TemplatePath();
  const Ref<Node> model = ResourcesLoaderService::Load<Node>(path);
  if (!model) {
    throw ContentError(Format("The car {0} has no model at '{1}'", unit.ReferenceId(), path));
  }
  return Instantiate(model);
}

}  // namespace vantor
