/*
 * Remembers the trails found under a model and clears them on request; a new model has to be
 * cached before its trails are cleared.
 */
#include "road/vehicles/parts/vehicle_effects_helper.h"

#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace vantor {

void VehicleEffectsHelper::CacheModelEffects(const Node& model) {
  _trails = model.GetComponentsInChildren<TrailRenderer>();
}

void VehicleEffectsHelper::ClearTrails() {
  for (const Ref<TrailRenderer>& trail : _trails) {
    if (trail) trail->Clear();
  }
}

}  // namespace vantor
