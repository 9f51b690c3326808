/*
 * Puts a copy of the field template where the car stands after a revive, and switches it off on a
 * restart or a level change. The copy is made at the first revive, then kept, moved and toggled
 * instead of being made again.
 */
#include "road/player/add_ons/player_revive_shield.h"

#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/layers.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"

namespace vantor {

PlayerReviveShield::PlayerReviveShield(VehicleVantorPresenter& vehicle,
                                       const Ref<Node>& fieldTemplate, GameLoopService& gameService)
    : _vehicle(vehicle), _fieldTemplate(ThrowIfNull(fieldTemplate)) {
  _subscriptions += gameService.OnRestarted.Add(this, &PlayerReviveShield::HideFieldObject);
  _subscriptions += gameService.OnAfterRevived.Add(this, &PlayerReviveShield::SetFieldObject);
  _subscriptions +=
      gameService.OnLevelChanged.Add([this](const Ref<LevelVantor>&) { HideFieldObject(); });
}

void PlayerReviveShield::SetFieldObject() {
  const Vec3 position = _vehicle.GetNode().Position();
  if (!_fieldObject) {
    _fieldObject = Instantiate(_fieldTemplate, {.position = position, .rotation = Quat()});
  }
  ExtensionMethods::SetLayer(_fieldObject, Layers::Player());
  // A reused copy still stands where the previous revive left it, so it is moved before it is
  // switched on.
  _fieldObject->SetPosition(position);
  _fieldObject->SetActive(true);
}

void PlayerReviveShield::HideFieldObject() {
  if (_fieldObject) _fieldObject->SetActive(false);
}

}  // namespace vantor
