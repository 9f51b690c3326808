/*
 * Fades out a train's model through a material property when a shielded player hits it, with its
 * colliders off from the start. ProcessCrash gathers colliders and materials if it has none yet
 * and starts the timed fade; RecoverModel cancels the fade and undoes its changes. _needRecovery
 * links the two: the fade sets it, the recovery clears it.
 */
#include "road/railroad/train_dissolver.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

namespace {

constexpr std::string_view kClipProperty = "_Clip";
constexpr float kDissolveSeconds = 0.7f;

}  // namespace

void TrainDissolver::ProcessCrash(const Ref<Node>& model) {
  _cachedModelObject = model;
  if (_materials.empty()) RefreshModelData(model);
  if (Require(_playerService.Player()).IsShielded()) _tasks.Restart(SetDissolve());
}

void TrainDissolver::RefreshModelData(const Ref<Node>& model) {
  _colliders = model->GetComponentsInChildren<Collider>();
  _materials.clear();
  for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>()) {
    if (renderer->SharedMaterial()) _materials.push_back(renderer->OwnMaterial());
  }
}

void TrainDissolver::RecoverModel() {
  // Cancelled first, or a fade still running would go on raising the clip and then hide the
  // recovered model.
  _tasks.CancelAll();
  if (!_needRecovery || !_cachedModelObject) return;
  _cachedModelObject->SetActive(true);
  SetCollidersEnabled(true);
  SetClip(0);
  _needRecovery = false;
  _cachedModelObject = nullptr;
}

Task<> TrainDissolver::SetDissolve() {
  _needRecovery = true;
  SetCollidersEnabled(false);
  for (float seconds = 0; seconds < kDissolveSeconds;) {
    seconds += Time::Delta();
    // At 0.35 s the clip is 0.5. The last frame may overshoot, such as 0.72 / 0.7, about 1.03, so
    // the call after the loop settles it at 1.
    SetClip(seconds / kDissolveSeconds);
    co_await NextFrame();
  }
  SetClip(1);
  if (_cachedModelObject) _cachedModelObject->SetActive(false);
}

void TrainDissolver::SetClip(float clip) {
  for (const auto& material : _materials) material->SetFloat(kClipProperty, clip);
}

void TrainDissolver::SetCollidersEnabled(bool areEnabled) {
  for (const Ref<Collider>& collider : _colliders) {
    if (collider) collider->SetEnabled(areEnabled);
  }
}

}  // namespace vantor
