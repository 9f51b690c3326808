/*
 * Plays the money effect at the car when a run ends at the finish, and leaves it attached to the
 * car.
 */
#include "road/player/add_ons/player_money.h"

#include "foundations/extensions/scene_helpers.h"
#include "road/effects/i_effects.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"

namespace vantor {

PlayerMoney::PlayerMoney(VehicleVantorPresenter& vehicle, GameLoopService& gameService,
                         IEffects& effects)
    : _vehicle(vehicle),
      _effects(effects),
      _gameStopped(gameService.OnGameStop.Add(this, &PlayerMoney::OnGameStopHandler)) {}

void PlayerMoney::OnGameStopHandler(bool finishReached) {
  if (!finishReached) return;
  Node& car = _vehicle.GetNode();
  const Ref<Node> effect =
      _effects.Play(_vehicle.View()->EffectMoney(), car.Position(), car.Rotation());
  // Play may yield no node. Parenting makes the effect travel with the car instead of staying at
  // the point where it began.
  if (effect) ExtensionsBase::SetParentAndReset(*effect, &car);
}

}  // namespace vantor
