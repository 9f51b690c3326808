/*
 * Connects the game's services to the main panel through three flows with separate lifetimes.
 * Subscriptions made in the constructor, and those added once levels and scores have loaded, last
 * until Dispose and keep progress, score and speed current. Each near miss replaces the tasks of
 * the one before. Each showing of the panel restarts Offer, which fills the key row and then opens
 * the loot box page or falls back to the rating prompt; hiding the panel cancels it. The nested
 * near-miss presenter is shown, hidden and disposed of from here.
 */
#include "screens/hud/panel_main_presenter.h"

#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/values/data_resource.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/label.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "foundations/extension_methods.h"
#include "road/level/levels_service.h"
#include "road/player/announcement_service.h"
#include "road/player/player_service.h"
#include "screens/animator_hash.h"
#include "screens/hud/count_up.h"
#include "screens/hud/panel_main_vantor.h"
#include "screens/windows_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"
#include "ui/views/kz_view.h"

namespace vantor {

namespace {

constexpr float kNearMissLifetime = 1.5f;
constexpr CountUpPace kNearMissPace{
    .startDelay = 0.1f, .stepDelay = 0.05f, .step = 1, .zero = "+0"};

// Null when the box has none.
std::shared_ptr<ReferencePriceResource> KeyPrice(const DataLootBoxUniversal& box) {
  return box.Reference() ? box.Reference()->PriceKeys() : nullptr;
}

// Null when the box has no key price, so a record that is not null also proves that KeyPrice is
// not null. RefreshKeys and TryOpenRoulette rely on this.
std::shared_ptr<Data> KeyRecord(const DataLootBoxUniversal& box) {
  const auto price = KeyPrice(box);
  return price ? WindowPresenter::DataService->GetData<Data>(price->Resource()) : nullptr;
}

}  // namespace

PanelMainPresenter::PanelMainPresenter(const Ref<PanelMainVantor>& view)
    : WindowPresenter(view), _panel(view), _nearMissPresenter(view->nearMissPanel) {
  _subscriptions += WindowsService->ToBattle.Add(this, &PanelMainPresenter::OnToBattle);
  _subscriptions +=
      AnnouncementService->OnShowRequested.Add(this, &PanelMainPresenter::NearMissHandler);
  _subscriptions +=
      GameService->OnMovementProgressChanged.Add(this, &PanelMainPresenter::ShowProgress);
  _subscriptions += GameService->OnGameStop.Add(this, &PanelMainPresenter::GameStopHandler);
  _subscriptions += GameService->OnAfterRevived.Add(this, &PanelMainPresenter::ShowRunningParts);
  _subscriptions += PlayerService->OnSpeedChanged.Add(
      [this](float speed) { _panel->speed->SetText(std::to_string(RoundToInt(speed))); });
  _dataWait.Run(FollowLevelAndScore());
}

void PanelMainPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  _offer.Restart(Offer());
}

void PanelMainPresenter::AfterHide() {
  WindowPresenter::AfterHide();
  _offer.CancelAll();
  // Assigning an empty subscription drops the old one, so key changes no longer refresh the row of
  // a hidden panel. Offer subscribes again at the next showing.
  _keysChanged = {};
}

void PanelMainPresenter::Dispose() {
  _subscriptions.Clear();
  _keysChanged = {};
  _dataWait.CancelAll();
  _nearMissTasks.CancelAll();
  _offer.CancelAll();
  _nearMissPresenter.Dispose();
  WindowPresenter::Dispose();
}

Task<> PanelMainPresenter::FollowLevelAndScore() {
  const auto isLoaded = [] { return DataService->Levels() && DataService->Scores(); };
  if (!isLoaded()) co_await WaitUntil(isLoaded);
  _subscriptions +=
      DataService->Levels()->OnChangedCollection.Add([this](DataCollection&) { ShowLevel(); });
  _subscriptions +=
      DataService->Scores()->OnChangedItem.Add(this, &PanelMainPresenter::ScoreChangedHandler);
  // The first values are drawn by hand, because the subscription above reports only later changes.
  ShowLevel();
}

void PanelMainPresenter::ShowLevel() {
  if (!_panel) return;
  const int64_t index = DataService->Levels()->Current();
  ShowProgress(0);
  // The index counts from 0, so index 0 shows level 1 as current and level 2 as next.
  _panel->currentLevel->SetText(std::to_string(index + 1));
  _panel->nextLevel->SetText(std::to_string(index + 2));
}

void PanelMainPresenter::ShowProgress(float fraction) {
  if (!_panel || !DataService->Scores()) return;
  _panel->sliderLevel->SetValue(fraction);
  _panel->scoresText->SetText(DataService->Scores()->AmountString());
}

void PanelMainPresenter::ScoreChangedHandler() {
  if (!_panel || _panel->animatePointsIntervals.empty()) return;
  const DataResource& score = *DataService->Scores();
  const PointInterval& threshold = _panel->animatePointsIntervals[_lastStep];
  // Reacts only to the change that crosses the threshold. For a threshold of 100, going from 95 to
  // 105 passes, while going from 100 to 105 does not, because the earlier value had already
  // reached it.
  if (score.Value() < threshold.value || score.PrevValue() >= threshold.value) return;

  if (_panel->viewCounter) _panel->viewCounter->PlayAnimation(UIAnimationEvent::Click);
  if (threshold.changeSizes) ++_digits;
  if (_lastStep + 1 < _panel->animatePointsIntervals.size()) ++_lastStep;
  if (const Ref<RectTransform>& plate = _panel->backPoints) {
    // With the default sizes, a first threshold that changes sizes raises _digits from 1 to 2 and
    // gives a width of 86 + 32 * 2 = 150. The height is kept.
    const float width = _panel->startWidth + _panel->widthDelta * static_cast<float>(_digits);
    plate->SetSizeDelta({width, plate->SizeDelta().y});
  }
}

void PanelMainPresenter::OnToBattle() {
  ShowRunningParts();
  if (_panel->Animator()) _panel->Animator()->SetTrigger(AnimatorHash::Start);
}

void PanelMainPresenter::GameStopHandler(bool isVictory) {
  _nearMissPresenter.SetViewActive(false);
  // A defeat hides the score panel and sends no trigger; after a victory the panel stays up for
  // the Finish animation.
  if (!isVictory) return _panel->SetScorePanelActive(false);
  if (_panel->Animator()) _panel->Animator()->SetTrigger(AnimatorHash::Finish);
}

void PanelMainPresenter::ShowRunningParts() {
  _panel->SetScorePanelActive(true);
  _nearMissPresenter.SetViewActive(true);
}

void PanelMainPresenter::NearMissHandler(const std::string& message, Vec3 /*where*/) {
  // The previous count must stop first, or it would go on writing its own numbers over the new
  // "+0".
  _nearMissTasks.CancelAll();
  _panel->nearMissValue->SetText("+0");
  const auto reward = LevelsService->RewardNearMissOnce();
  // Without a reward the amount is 0, for which CountUp returns at once, and the label keeps the
  // "+0" set above.
  const int32_t amount = reward ? RoundToInt(reward->GetAmount()) : 0;
  _nearMissTasks.Run(CountUp(_panel->nearMissValue, amount, kNearMissPace));
  _nearMissTasks.Run(ShowNearMiss(message));
}

// The message is taken by value because the coroutine outlives the call that started it.
Task<> PanelMainPresenter::ShowNearMiss(std::string message) {
  const Ref<Animator> animator = _panel->Animator();
  _panel->nearMissCaption->SetText(message);
  // Clears a BreakVote that may still be set, so that it cannot end the new caption early.
  animator->ResetTrigger(AnimatorHash::BreakVote);
  animator->SetBool(PanelMainVantor::kVoteSimple, DataService->Levels()->Current() == 0);
  animator->SetTrigger(AnimatorHash::Vote);

  // It stands under the score, where the layout puts it, rather than over the car: rising from
  // there it lay over the road ahead, the very part of the picture that a driver must watch.
  co_await WaitSeconds(kNearMissLifetime);
  // Not reached if another near miss arrives within the 1.5 seconds, since that cancels this task.
  animator->SetTrigger(AnimatorHash::BreakVote);
}

Task<> PanelMainPresenter::Offer() {
  // Always waits, so that the page which is showing this panel is complete before another opens.
  co_await WaitUntil([] { return DataService->LootBox() != nullptr; });
  if (!_lootbox) _lootbox = DataService->LootBox();
  // Subscribes before the page check below, so the row follows key changes even when nothing is
  // offered.
  if (const auto keys = KeyRecord(*_lootbox)) {
    _keysChanged = keys->OnChangedItem.Add(this, &PanelMainPresenter::RefreshKeys);
  }

  const bool isAvailable = KeyPrice(*_lootbox) && _lootbox->IsNewCarAvailable();
  _panel->keysPlace->SetActive(isAvailable);
  if (isAvailable) RefreshKeys();

  // The panel stays up when a run starts, and a tap may have started one during the wait.
  if (WindowsService->CurrentPage() != Page::Base) co_return;
  // The rating prompt is asked for both when no box is available and when the box cannot be
  // opened.
  if (!isAvailable || !TryOpenRoulette()) WindowsService->TryShowRateUs();
}

void PanelMainPresenter::RefreshKeys() {
  const auto keys = KeyRecord(*_lootbox);
  if (!keys) {
    Log::Error(ExtensionMethods::Color("Can not refresh keys: invalid price", LogColor::kRed));
    return;
  }

  _keyRow.Refresh(_panel->keysPlace, *KeyPrice(*_lootbox), keys->AmountValue());
}

// Returns true only if the loot box page was requested. A waiting reward is applied before the
// amount is read, even if the box then turns out not to be openable.
bool PanelMainPresenter::TryOpenRoulette() {
  if (!KeyRecord(*_lootbox)) return false;
  if (_lootbox->HasReward()) _lootbox->ApplyReward();

  const bool isHeld = _lootbox->Amount() > 0;
  // Keys that are still pending show in the row but cannot be spent.
  if (!isHeld && !KeyPrice(*_lootbox)->Check()) return false;
  // A box already held opens as a purchase; otherwise it is to be paid for with keys. Holding 1
  // box therefore skips the check of the key price.
  WindowsService->ShowLootBoxPage(_lootbox, isHeld ? PriceBase::Purchase : PriceBase::Keys, true);
  return true;
}

}  // namespace vantor
