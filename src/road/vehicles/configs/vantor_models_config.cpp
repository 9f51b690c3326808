/*
 * Ties the two model lists, for cars and for trains, to their content names.
 */
#include "road/vehicles/configs/vantor_models_config.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

void VantorModelsConfig::Describe(Fields& fields) {
  fields("carsModels", _carsModels);
  fields("trainsModels", _trainsModels);
}

}  // namespace vantor
