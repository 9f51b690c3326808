/*
 * Finds layers by name in the layer table on every call and keeps no index of its own, so callers
 * need not know the numbers.
 */
#include "road/layers.h"

namespace vantor {

namespace {

int Named(std::string_view name) { return LayerTable::Get().IndexOf(name); }

}  // namespace

int Layers::Parallel() { return Named("ParallelWorld"); }
int Layers::Player() { return Named("VehiclePlayer"); }
int Layers::Other() { return Named("VehicleOther"); }
int Layers::Garage() { return Named("Garage"); }
int Layers::Death() { return Named("Death"); }
int Layers::Chaser() { return Named("VehicleChaser"); }
int Layers::Train() { return Named("VehicleTrain"); }
int Layers::Reward() { return Named("Reward"); }
int Layers::Default() { return Named("Default"); }
int Layers::Crashed() { return Named("VehicleCrashed"); }

LayerMask Mask::BridgeAndDefault() {
  LayerMask mask{0};
  for (const int layer : {Named("Default"), Named("Bridge")}) {
    // A missing layer is -1, which cannot be a shift count, so it is left out. Indices 0 and 8
    // would give 1 | 256 = 257.
    if (layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

}  // namespace vantor
