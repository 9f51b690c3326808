/*
 * Drives the upgrade window through its view's events. AfterShow stores the car and starts the
 * view, which asks for data; UpdateData then shows the grade reached and starts a delayed task
 * that brings up the next offer. An upgrade by money or by ad raises the car's level and has the
 * view start the same round again. Which buttons are active serves as the record of the offer, so
 * UpdateButtons has to run before the star and stat code that reads it.
 */
#include "screens/garage/upgrade/window_upgrade_presenter.h"

#include "audio/sound_containers_service.h"
#include "data/cars/data_unit_vantor.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphics/image.h"
#include "engine/core/log.h"
#include "foundations/extensions/typed_reads.h"
#include "integrations/analytics/analytics_sender.h"
#include "screens/garage/car_display.h"
#include "screens/garage/items/item_character_view_vantor.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/garage/purchase_notices.h"
#include "screens/garage/upgrade/window_upgrade_unit_vantor.h"
#include "screens/windows_service.h"
#include "ui/items/item_price.h"
#include "ui/items/items_factory.h"

namespace vantor {

namespace {

// Seconds between showing the grade reached and offering the next.
constexpr float kOfferDelay = 3;
// A stat that moves by no more than this shows no gain.
constexpr float kLeastGain = 0.98f;

// An index past the end of the grade's list gives the fallback. Callers pass the stat's present
// value, so a stat that the other grade lacks shows no change.
float StatValue(const ReferenceUnitGradeVantor& grade, size_t index, float fallback) {
  const auto& stats = grade.Settings()->List();
  return index < stats.size() ? stats[index]->Value()->Current() : fallback;
}

}  // namespace

WindowUpgradePresenter::WindowUpgradePresenter(const Ref<WindowUpgradeUnitVantor>& view)
    : WindowPresenter(view), _view(view) {
  _subscriptions += view->OnUpgradeTweened.Add(this, &WindowUpgradePresenter::UpgradeHandler);
  _subscriptions += view->OnAdsClicked.Add(this, &WindowUpgradePresenter::AdsClickedHandler);
  _subscriptions += view->OnSoundPlayed.Add(this, &WindowUpgradePresenter::PlayOpeningSound);
  _subscriptions += view->OnDataUpdated.Add(this, &WindowUpgradePresenter::UpdateData);
  _subscriptions += view->OnCharactersUpdated.Add([this] { UpdateCharacters(false); });
  _subscriptions += view->OnOkClicked.Add([this] { Close(); });
  if (view->upgradePrice) {
    _subscriptions += view->upgradePrice->OnItemPriceClicked.Add(
        [](const auto& price) { WindowsService->OnItemPriceClick(price); });
  }
  // A missing star still gets an entry, so one index fits both starsGrades and _starAnimations.
  for (const Ref<Image>& star : view->starsGrades) {
    _starAnimations.push_back(star ? star->GetNode().GetComponent<Animator>() : nullptr);
  }
}

void WindowUpgradePresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // The ad offer is renewed here and not in StartView, which also runs after each upgrade within
  // the same opening.
  _adsUpgradedOnce = false;
  _dataUnit = ExtensionMethods::Get<std::shared_ptr<DataUnitVantor>>(parameters);
  _view->AfterShow();
  // This raises OnDataUpdated, which leads to UpdateData, so _dataUnit has to be set by now.
  _view->StartView();
}

void WindowUpgradePresenter::AfterHide() {
  // A late offer would bring up the OK button early in the next opening.
  _offer.CancelAll();
  WindowPresenter::AfterHide();
  _view->ActuateAll();
}

void WindowUpgradePresenter::Dispose() {
  WindowPresenter::Dispose();
  _offer.CancelAll();
  _subscriptions.Clear();
}

void WindowUpgradePresenter::PlayOpeningSound() {
  const bool isVip = _dataUnit && CarDisplay::IsVip(*_dataUnit);
  // A VIP car falls back on the common sounds when its own can't be played.
  if (isVip && SoundContainersService->TryToPlay(_view->legendRareSounds)) return;
  SoundContainersService->TryToPlay(_view->commonRareSounds);
}

void WindowUpgradePresenter::UpdateData() {
  if (!_dataUnit) {
    Log::Error("[WindowUpgradeUnit] Gotten unit Is Null!");
    // The OK button is the only way out.
    return _view->DelayedAction();
  }

  _view->UpdateDataBegin(*_dataUnit);
  // The offer begins with a wait, so the lines below show the grade reached before the buttons
  // change.
  _offer.Restart(OfferNextGrade());
  ShowEarnedStars();
  // This raises OnCharactersUpdated, and the rows then show the gain of the last upgrade until the
  // offer replaces it with a preview.
  _view->UpdateDataEnd(static_cast<bool>(Preview), *_dataUnit);
  if (Preview) Preview->Set(_dataUnit->ReferenceId());
}

Task<> WindowUpgradePresenter::OfferNextGrade() {
  co_await WaitSeconds(kOfferDelay);
  // The buttons come first: the calls below ask the view which of them is active to pick rows,
  // star and colour.
  UpdateButtons();
  UpdateCharacters(true);
  ShowEarnedStars();
  ShowOfferedStar();
  // The view adds its own 1.5 seconds, so the OK button appears about 4.5 seconds after
  // UpdateData.
  _view->DelayedAction();
}

void WindowUpgradePresenter::UpdateButtons() {
  const bool canGrow = !_dataUnit->MaxGrade();
  const bool canPay = _dataUnit->LevelUpAvailable();
  // At most one button shows. A car that can be paid for gets the money button; one that can't
  // gets the ad button, until an ad has been used in this opening; one at its top grade gets
  // neither.
  _view->UpdateButtonsState(canGrow && !canPay && !_adsUpgradedOnce, canGrow && canPay);
}

void WindowUpgradePresenter::ShowEarnedStars() {
  // Stops the animation that ShowOfferedStar may have started in the round before, and then gives
  // the stars their plain colour again.
  for (const Ref<Animator>& animator : _starAnimations) {
    if (animator) animator->SetEnabled(false);
  }
  for (const Ref<Image>& star : _view->starsGrades) {
    if (star) star->SetColor(_view->GetColor(false));
  }
  CarDisplay::ShowStars(_view->starsGrades, *_dataUnit);
}

void WindowUpgradePresenter::ShowOfferedStar() {
  // The level counts earned stars, so as an index it points at the first one not earned: at level
  // 2 it is stars[2], the third. Once the level reaches the number of stars there is none left to
  // offer.
  const auto next = static_cast<size_t>(_dataUnit->Level());
  if (!_view->IsUpgradeButtonAvailable() || next >= _view->starsGrades.size()) return;

  if (const Ref<Animator>& animator = _starAnimations[next]) animator->SetEnabled(true);
  if (const Ref<Image>& star = _view->starsGrades[next]) {
    // The colour starts opaque for an ad offer and fully transparent for a money offer.
    star->SetColor(_view->GetColor(true).WithAlpha(_view->IsAdsButtonAvailable() ? 1 : 0));
  }
}

void WindowUpgradePresenter::UpdateCharacters(bool isPreview) {
  if (!_view->charactersPlace) return;

  const bool showsFeature = isPreview && _view->IsUpgradeButtonAvailable();
  const bool isByAd = isPreview && _view->IsAdsButtonAvailable();
  const Color color = isByAd ? _view->colorAdsDelta : _view->colorPricedDelta;
  const auto stats = _dataUnit->Settings()->List();
  // Rows are kept for reuse and the list never shrinks. After a car with five stats, one with four
  // fills four rows, and the last loop hides the fifth.
  _itemsCharacter.resize(std::max(_itemsCharacter.size(), stats.size()));

  for (size_t i = 0; i < stats.size(); ++i) {
    const Setting& stat = *stats[i];
    const float value = stat.Value()->Current();
    const float before = StatValue(*_dataUnit->PreGrade(), i, value);
    // Zero stands for no gain on offer, as when the rows show the last upgrade or neither button
    // is active.
    const float feature = showsFeature ? StatValue(*_dataUnit->NextGrade(), i, value) : 0;
    // The size of the change counts, not its direction: from 50 to 51 or to 49 is marked, from 50
    // to 50.5 isn't.
    const bool isDelta = !isPreview && std::abs(value - before) > kLeastGain;
    const ValueList parameters{
        stat.GetIcon(), value, stat.GetString({"name"}), stat.SettingName(), isDelta, before,
        feature,        color};

    Ref<ItemCharacterViewVantor>& row = _itemsCharacter[i];
    if (row) {
      row->Initialize(parameters);
    } else {
      row = ExtensionMethods::Create<ItemCharacterViewVantor>(UIItemType::ItemCharacterView,
                                                              _view->charactersPlace, parameters);
    }
  }
  for (size_t i = 0; i < _itemsCharacter.size(); ++i) {
    CarDisplay::Show(_itemsCharacter[i], i < stats.size());
  }
}

void WindowUpgradePresenter::UpgradeHandler() {
  // The check is made again at the press, since the button was shown for the state of an earlier
  // moment. If it fails, only the buttons are brought up to date.
  if (!Require(_dataUnit).CheckUpgrade()) return UpdateButtons();

  // Reported before LevelUp, while NextGrade is still the grade being bought.
  PurchaseNotices::ReportUpgrade(*AnalyticsSender, *_dataUnit->NextGrade());
  _dataUnit->LevelUp();
  UpdateButtons();
  _view->OnUpgradePriced();
}

void WindowUpgradePresenter::AdsClickedHandler() {
  // The ad may end after this presenter is gone, so the callback tests its Ref before using it.
  Require(_view->priceExtraUpgrade).Pay([self = Ref(this)](bool watched) {
    if (self) self->AdEndedHandler(watched);
  });
}

void WindowUpgradePresenter::AdEndedHandler(bool watched) {
  // Without a watched ad the car keeps its level, and the ad offer of this opening isn't used up.
  if (!watched) {
    return PurchaseNotices::WarnOfMissingAd(*WarningService, *AnalyticsSender,
                                            *_view->priceExtraUpgrade);
  }

  AnalyticsSender->OnGarageTap("upgrade", "ads");
  // Set before UpdateButtons, which reads it to withhold a second ad offer.
  _adsUpgradedOnce = true;
  Require(_dataUnit).LevelUpAds();
  UpdateButtons();
  _view->OnUpgradePriced();
}

}  // namespace vantor
