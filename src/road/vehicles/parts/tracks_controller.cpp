#include "road/vehicles/parts/tracks_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "road/vehicles/vehicle_vantor.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TracksController);

namespace {

// Both the kilometres an hour above which the tracks run, and how fast they then do.
constexpr float kFastSpeed = 3;

}  // namespace

void TracksController::Describe(Fields& fields) { fields("animator", _animator); }

void TracksController::HandleStart() { _vehicle = GetNode().GetComponentInParent<VehicleVantor>(); }

void TracksController::HandleUpdate() {
  _animator->SetFloat("TrackSpeed", _vehicle && _vehicle->Speed() > kFastSpeed ? kFastSpeed : 0);
}

}  // namespace vantor
