/*
 * Drives a loot box opening as a chain of stages, with _stage deciding which button presses still
 * count. Open or a watched ad leads to StartProcessing; the view then raises OnScrollStarted, and
 * Draw fills the strip, has the box record pay and choose, and starts Reveal. Reveal spins the
 * strip, grants the reward and shows the result, from where the player leaves, takes the car or
 * opens another. Control passes back and forth through the view's events, so the timing depends on
 * its animations. _index and _gottenReward must change together, since one is the other's place in
 * _rewards.
 */
#include "screens/roulette/window_loot_box_processing_presenter.h"

#include <algorithm>

#include "audio/sound_events_container_mono.h"
#include "audio/sound_nodes_service.h"
#include "data/cars/data_unit_vantor.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/prices/reference_price_ads.h"
#include "data/values/data_long.h"
#include "engine/core/log.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/typed_reads.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/player/player_service.h"
#include "screens/garage/items/item_character_view_vantor.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/roulette/item_reward_info_vantor.h"
#include "screens/roulette/window_loot_box_processing_vantor.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_service.h"
#include "ui/items/items_factory.h"

namespace vantor {

namespace {

using Presenter = WindowLootBoxProcessingPresenter;

constexpr float kStripSettleSeconds = 0.08f;
// The strip rests this long before the grant, and as long again after it.
constexpr float kSuspenseSeconds = 0.5f;

const char* AnalyticsName(Presenter::Result choice) {
  if (choice == Presenter::Result::Close) return "close";
  return choice == Presenter::Result::Select ? "select" : "one_more";
}

// Hides the items from that place on, and forgets those of them that were destroyed.
template <class Item>
void HideSurplus(std::vector<Ref<Item>>& items, size_t used) {
  // Goes from the back so that an erase does not shift a place still to be visited. With five
  // items and two in use it looks at places 4, 3 and 2.
  for (size_t i = items.size(); i > used; --i) {
    if (items[i - 1]) {
      items[i - 1]->GetNode().SetActive(false);
    } else {
      items.erase(items.begin() + (i - 1));
    }
  }
}

// Grows the list with null entries as needed: place 4 in a list of two makes it five long. The
// reference is good only until the list next changes size.
template <class Item>
Ref<Item>& Slot(std::vector<Ref<Item>>& items, size_t index) {
  if (index >= items.size()) items.resize(index + 1);
  return items[index];
}

}  // namespace

WindowLootBoxProcessingPresenter::WindowLootBoxProcessingPresenter(
    const Ref<WindowLootBoxProcessingVantor>& view)
    : WindowPresenter(view), _view(view), _lootBox(DataService->LootBox()) {
  _subscriptions += view->OnOpenTweened.Add(this, &Presenter::OpenHandler);
  _subscriptions += view->OnStopTweened.Add(this, &Presenter::StopHandler);
  _subscriptions += view->OnOkTweened.Add(this, &Presenter::OkHandler);
  _subscriptions += view->OnSelectTweened.Add(this, &Presenter::SelectHandler);
  _subscriptions += view->OnAdsTweened.Add(this, &Presenter::AdsHandler);
  _subscriptions += view->OnPanelProcessed.Add(this, &Presenter::StartProcessing);
  _subscriptions += view->OnScrollStarted.Add(this, &Presenter::Draw);
  _subscriptions += view->OnCharacterUpdated.Add(this, &Presenter::UpdateCharacters);
  _subscriptions += view->OnAnimationCompleted.Add(this, &Presenter::AnimationCompletedHandler);
  _subscriptions += view->OnPlaySound.Add(this, &Presenter::PlaySound);
  _subscriptions += view->OnGotSoundPlayed.Add(this, &Presenter::PlayGotSound);
  // Holds a bare this, so Dispose must clear it with the others before the presenter goes.
  _subscriptions += WindowsService->ArrowCross.Add([this] { PlaySound(_view->ArrowCrossSound()); });
}

void WindowLootBoxProcessingPresenter::AfterShow(const ValueList& parameters) {
  if (parameters.empty()) return;
  WindowPresenter::AfterShow(parameters);
  _additionalADS = ExtensionMethods::Get<bool>(parameters);
  _priceBase = ExtensionMethods::Get<PriceBase>(parameters);
  // Decides where Leave goes and whether an ad request counts as a garage tap.
  _isFromGarage = parameters.back() == Value("fromGarage");
  _stage = Stage::Closed;
  if (!_lootBox) return Close();

  PrepareOpenPanel();
  if (_additionalADS) _lootBox->SetForADSCount(_view->RouleteADSAttemptsCount());
  _view->ActuateAll();
}

void WindowLootBoxProcessingPresenter::AfterHide() {
  WindowPresenter::AfterHide();
  // Reveal is cancelled before the grant below, so it cannot wake up later and grant a second
  // time.
  _autoStart.CancelAll();
  _reveal.CancelAll();
  // The spin has been paid for, even if nobody sees it end.
  if (_stage == Stage::Spinning) Grant();
  _stage = Stage::Closed;
}

void WindowLootBoxProcessingPresenter::Dispose() {
  _subscriptions.Clear();
  _itemsRewards.clear();
  WindowPresenter::Dispose();
}

void WindowLootBoxProcessingPresenter::PrepareOpenPanel() {
  if (_view->UseAutoStart()) _autoStart.Restart(OpenAfterDelay());
  _view->UpdateOpenPanel(true, _lootBox->Reference()->Icon());
  UpdateKeys();
}

void WindowLootBoxProcessingPresenter::UpdateKeys() {
  const IPrice& price = Require(_lootBox->Reference()->PriceKeys());
  const Ref<Node>& place = _view->ItemsResourcePlace();
  // The amount is a double, so half a key serves as the line between none and one.
  place->SetActive(price.GetAmount() > 0.5 && _priceBase == PriceBase::Keys);
  _keyRow.Refresh(place, price, Require(DataService->LevelKeysData()).AmountValue());
}

Task<> WindowLootBoxProcessingPresenter::OpenAfterDelay() {
  co_await WaitSeconds(_view->TimeAnimationDelay());
  // Goes through the handler, not Open, so a timer that ends after a manual start is ignored by
  // the stage check.
  OpenHandler();
}

// The view answers OnOpenClick by raising OnPanelProcessed, which brings control back to
// StartProcessing.
void WindowLootBoxProcessingPresenter::Open() {
  _lootBox->OnComplete();
  _view->OnOpenClick();
}

void WindowLootBoxProcessingPresenter::StartProcessing() {
  _stage = Stage::Opening;
  _view->ShowPanelProcessing(_lootBox->Got());
}

void WindowLootBoxProcessingPresenter::Draw() {
  // Only the first scroll start after StartProcessing may draw; Reveal moves the stage on, so a
  // repeated event cannot buy twice.
  if (_stage != Stage::Opening) return;
  _index = 0;
  _lootBox = DataService->LootBox();
  if (_lootBox) {
    const auto reel = _lootBox->GetRewards();
    _rewards.assign(reel.begin(), reel.end());
    UpdateStrip();
    // Buy takes the payment and returns the winner's place in the reel, or a negative number, on
    // which the player is sent away without a spin.
    _index = _lootBox->Buy(_priceBase);
    if (_index < 0) return Leave();

    _gottenReward = _rewards.at(_index);
    AnalyticsSender->SendLootBoxActionEvent(_lootBox->Reference()->Id(), "start_unlock");
  }
  _reveal.Restart(Reveal());
}

void WindowLootBoxProcessingPresenter::UpdateStrip() {
  const Ref<Node>& arrow = _view->ArrowTransform();
  for (int32_t i = 0; i < std::ssize(_rewards); ++i) {
    auto& card = Slot(_itemsRewards, i);
    if (!card) {
      if (!ItemsFactory::TryToCreate(_view->ItemsRewardsPlace(), "ItemRewardInfo", card)) continue;
      // Subscribed only on creation; doing so for a reused card would report each crossing twice.
      _subscriptions += card->OnArrowCrossed.Add([] { WindowsService->OnArrowCross(); });
    }
    // Shown first, since only an active card can watch the arrow.
    card->GetNode().SetActive(true);
    card->Construct(DataService, _rewards[i], arrow, i);
  }
  HideSurplus(_itemsRewards, _rewards.size());
}

Task<> WindowLootBoxProcessingPresenter::Reveal() {
  if (!_gottenReward) {
    Log::Error(ExtensionMethods::Color("WindowLootboxProcessing got null", LogColor::kRed));
    co_return;
  }

  // From here AfterHide owes the player the reward, and StopHandler may act.
  _stage = Stage::Spinning;
  _view->ResetScroll(static_cast<int32_t>(_rewards.size()));
  co_await WaitSeconds(kStripSettleSeconds);
  co_await _view->Scroll(_index);
  co_await WaitSeconds(kSuspenseSeconds);
  // Grants whatever _gottenReward is now, since a stop may have changed it. A stop during the
  // pause above can also set the strip moving again, so its rest is awaited once more below; after
  // the grant, stops are ignored.
  Grant();

  while (!_view->IsStripAtRest()) co_await NextFrame();
  co_await WaitSeconds(kSuspenseSeconds);
  _view->OnEndSnap();
  ShowResult();
  _view->ScrollRewards();
}

void WindowLootBoxProcessingPresenter::Grant() {
  _stage = Stage::Granted;
  _rewardData = RewardedCar(*DataService, *_gottenReward);
  // Must be read before Pay, which would make a new car look owned.
  _isNew = _rewardData && !_rewardData->Bought();
  _gottenReward->Pay();
}

void WindowLootBoxProcessingPresenter::ShowResult() {
  // Set before the panel appears, because the result's button handlers act only in this stage.
  _stage = Stage::Choosing;
  _view->ShowPanelGotten(HasAdOpenings(), _rewardData && _lootBox->Got() > 0);
  if (!_gottenReward) return Log::Error("Gotten loot box reward is null!");

  if (Preview) Preview->Set(_gottenReward->ResourceId());
  _view->UpdatePanelGotten(*DataService, _gottenReward, _lootBox->Amount(), !Preview, _isNew);
}

void WindowLootBoxProcessingPresenter::UpdateCharacters(const DataUnitVantor& car) {
  const auto& stats = car.CurrentGrade()->Settings()->List();
  const auto& earlierStats = car.PreGrade()->Settings()->List();
  for (size_t i = 0; i < stats.size(); ++i) {
    const Setting& stat = *stats[i];
    const float value = stat.Value()->Current();
    const std::string hint = stat.GetString({"name"});
    auto& row = Slot(_itemsCharacter, i);
    if (row) {
      // A stat that the earlier grade lacks is compared with itself and so shows no change.
      const float earlier = i < earlierStats.size() ? earlierStats[i]->Value()->Current() : value;
      row->UpdateData(stat.Icon(), value, hint, stat.SettingName(), false, earlier);
      row->GetNode().SetActive(true);
    } else if (ItemsFactory::TryToCreate(_view->CharactersPlace(), "ItemCharacterView", row)) {
      row->Construct(stat.Icon(), value, hint, stat.SettingName(), kTransparent, false, 0);
    } else {
      Log::Error("Can not found item characteristic prefab");
    }
  }
  HideSurplus(_itemsCharacter, stats.size());
}

bool WindowLootBoxProcessingPresenter::HasAdOpenings() const {
  return _additionalADS || _lootBox->ForADS() > 0;
}

void WindowLootBoxProcessingPresenter::Leave() {
  WindowsService->OnRequestPage(_isFromGarage ? Page::Shop : Page::Base);
}

void WindowLootBoxProcessingPresenter::OpenHandler() {
  if (_stage == Stage::Closed) Open();
}

void WindowLootBoxProcessingPresenter::StopHandler() {
  if (_stage != Stage::Spinning) return;
  _view->HideStopButton();
  if (!_lootBox) return;
  // An early stop changes the prize and not just the place: heading for 40 with the strip at 20,
  // it ends at 25 and the reward there is granted.
  _index = _view->GetCorrectedIndex(_index, static_cast<int32_t>(_rewards.size()) - 1);
  _view->DragByIndex(_index);
  _gottenReward = _rewards.at(_index);
}

void WindowLootBoxProcessingPresenter::OkHandler() {
  if (_stage != Stage::Choosing) return;
  // Reported first, while the car and the price type are still those of this box.
  ReportChoice(Result::Close);
  if (_lootBox->Amount() <= 0) return Leave();
  _view->OnOkClick();
  Open();
}

// The stage stays Choosing, so the player can still go on to Ok or an ad.
void WindowLootBoxProcessingPresenter::SelectHandler() {
  if (_stage != Stage::Choosing) return;
  PlayerService->UnitSelected(_rewardData);
  _view->OnSelectClick();
  ReportChoice(Result::Select);
  AnalyticsSender->OnGarageTap("change_car", "tap");
}

void WindowLootBoxProcessingPresenter::AdsHandler() {
  if (_stage != Stage::Choosing || !_lootBox) return;
  if (_isFromGarage) AnalyticsSender->OnGarageTap("buy_vehicle", "ads");
  ReportChoice(Result::One_more);
  // Set before Pay, so that even an immediate answer finds the stage that AdEndedHandler expects.
  _stage = Stage::WatchingAd;
  _view->OnAdsClick();
  // The ad can outlast the presenter, so self is checked before use.
  _view->AnotherReward().Pay([self = Ref(this)](bool isWatched) {
    if (self) self->AdEndedHandler(isWatched);
  });
}

void WindowLootBoxProcessingPresenter::AdEndedHandler(bool isWatched) {
  if (_stage != Stage::WatchingAd) return;
  _view->OnAdsComplete(isWatched);
  if (isWatched) {
    // The next Buy is made with the ad as its price, and the extra offer is spent, so further ads
    // depend on ForADS.
    _priceBase = PriceBase::ADS;
    _additionalADS = false;
    return StartProcessing();
  }

  _stage = Stage::Choosing;
  WarningService->ShowRewardedVideoNotAvailableWarning();
  AnalyticsSender->OnAdsNotAwailable(_view->AnotherReward().PlacementId(),
                                     RequestADSType::Rewarded);
}

void WindowLootBoxProcessingPresenter::AnimationCompletedHandler(const Ref<KzView>& source,
                                                                 UIAnimationEvent event) {
  if (!_lootBox) return;
  const bool select = _rewardData && _lootBox->Got() > 0;
  // Stricter than HasAdOpenings: with a box left in stock, no ad is offered.
  const bool ads = _lootBox->Amount() < 1 && HasAdOpenings() && _lootBox->IsNewCarAvailable();
  _view->OnViewAnimationCompleted(source, event, select, ads);
}

void WindowLootBoxProcessingPresenter::ReportChoice(Result choice) const {
  if (!_rewardData || !_gottenReward) return;
  AnalyticsSender->VehicleReceived(*_rewardData, _priceBase, static_cast<float>(PricePaid()),
                                   AnalyticsName(choice));
}

// An ad counts as 1 and a purchase as 0; None reaches the throw, so a price type must be set
// before a car is reported.
double WindowLootBoxProcessingPresenter::PricePaid() const {
  switch (_priceBase) {
    case PriceBase::Money:
      return Require(_lootBox->Reference()->Price()).GetAmount();
    case PriceBase::Keys:
      return Require(_lootBox->Reference()->PriceKeys()).GetAmount();
    case PriceBase::ADS:
      return 1;
    case PriceBase::Purchase:
      return 0;
    case PriceBase::None:
      break;
  }
  throw ArgumentError("A loot box needs a price type");
}

void WindowLootBoxProcessingPresenter::PlaySound(const std::string& id) {
  SoundNodesService->Play(*_view->SoundContainer(), id);
}

void WindowLootBoxProcessingPresenter::PlayGotSound() {
  if (_rewardData) PlaySound(_view->GetUnitSound(!IsVIPCar(*_rewardData), _isNew));
}

}  // namespace vantor
