/*
 * Joins a crossing's parts into one component: it passes on their hits, reports a train and puts
 * everything back on Restore. It decides nothing about the arm's movement, which
 * RailroadBarriersPresenter drives through these methods.
 */
#include "road/railroad/railroad_barrier.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "road/layers.h"
#include "road/railroad/railroad_barrier_destroyable.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SignalLogic);
VANTOR_CONTENT_TYPE(RailroadBarrier);

// The lamp is looked up once and kept. If there is none, the call does nothing and the next one
// looks again.
void SignalLogic::SetLightState(bool state) {
  if (!_propLight) _propLight = GetNode().Find("prop_Light");
  if (_propLight) _propLight->SetActive(state);
}

void RailroadBarrier::SetTriggerEnabled(bool isEnabled) { _trigger->SetEnabled(isEnabled); }

// Call it once before Dispose, as a second call would relay each hit twice.
void RailroadBarrier::Initialize() {
  for (const auto& part : _parts) {
    _partHits += part->OnCrashed.Add(
        [this](Vec3 point, Vec3 velocity) { OnCrashed.Raise(point, velocity); });
  }
}

void RailroadBarrier::Restore(Vec3 defaultBarrierRotation) {
  for (const auto& part : _parts) part->Restore();
  _barrier->SetLocalEulerAngles(defaultBarrierRotation);
  // A cycle cancelled midway leaves the signal enlarged.
  _light->GetNode().SetLocalScale(Vec3(1));
  _light->SetLightState(false);
  SetTriggerEnabled(true);
}

void RailroadBarrier::FindParts() {
  _parts = GetNode().GetComponentsInChildren<RailroadBarrierDestroyable>();
}

void RailroadBarrier::Describe(Fields& fields) {
  fields("light", _light);
  fields("barrier", _barrier);
  fields("trigger", _trigger);
  fields("parts", _parts);
}

void RailroadBarrier::HandleTriggerEnter(Collider& other) {
  if (other.Layer() != Layers::Train()) return;
  // Off before the event, so that the rest of the train does not set it off again.
  SetTriggerEnabled(false);
  OnActivated.Raise();
}

}  // namespace vantor
