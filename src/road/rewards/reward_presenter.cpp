/*
 * Turns a pickup's OnProcessed event into a payment with sound, effect, vibration and an entry in
 * the data service. The constructor sets the layer and the first visibility, then subscribes to
 * the pickup and to unit upgrades. _isCollected ties the two handlers together: it blocks a second
 * payment and keeps a later upgrade from showing a collected pickup again.
 */
#include "road/rewards/reward_presenter.h"

#include "audio/sound_containers_service.h"
#include "data/cars/data_units_vantor.h"
#include "data/rewards/reference_reward_universal.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/effects/i_effects.h"
#include "road/layers.h"
#include "road/rewards/reward_mono.h"
#include "services/saves/data_service.h"
#include "services/vibration_service.h"

namespace vantor {

namespace {

constexpr int32_t kVibrationMs = 60;

}  // namespace

RewardPresenter::RewardPresenter(const Ref<RewardMono>& view, IVibrationService& vibrationService,
                                 DataService& dataService, IEffects& effectsService,
                                 SoundContainersService& soundContainersService)
    : _view(ThrowIfNull(view)),
      _vibrationService(vibrationService),
      _dataService(dataService),
      _effectsService(effectsService),
      _soundContainersService(soundContainersService) {
  ExtensionMethods::SetLayer(&view->GetNode(), Layers::Reward());
  RefreshRewardVisibility();
  _subscriptions += view->OnProcessed.Add(this, &RewardPresenter::ApplyReward);
  _subscriptions += Require(dataService.Units()).OnUnitLevelUpgraded.Add([this](DataUnitVantor&) {
    RefreshRewardVisibility();
  });
}

// Runs at the start and after each unit upgrade, since the last upgrade is what makes keys
// useless. Rewards of other price types stay visible until collected.
void RewardPresenter::RefreshRewardVisibility() {
  const bool isUseless = _view->PriceType() == PriceBase::Keys &&
                         Require(_dataService.Units()).HaveAllUnitsReachedMaxGrade();
  _view->GetNode().SetActive(!_isCollected && !isUseless);
}

void RewardPresenter::ApplyReward() {
  // One pickup can report more than once, for example by a trigger and a contact. The exchange
  // sets the flag and returns its old value, so just the first call pays.
  if (std::exchange(_isCollected, true)) return;
  ReferenceRewardUniversal& reward = Require(_view->Reward());
  // Paying changes the amount of a reward that multiplies.
  const double amount = reward.GetAmount();
  reward.Pay({}, 1, /*validated=*/false);

  const Ref<Node> node = &_view->GetNode();
  _soundContainersService.TryToPlay(_view->SoundOnGet(), {node, node->Position()});
  _effectsService.Play(_view->EffectOnGet(), node->Position(), Quat());
  node->SetActive(false);
  _vibrationService.Vibrate(kVibrationMs);
  _dataService.BonusBought(amount, _view->PriceType());
}

}  // namespace vantor
