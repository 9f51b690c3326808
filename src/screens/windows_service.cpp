/*
 * Sends page changes to one router and carries out the steps around them in ads, analytics, player
 * and level services. Construction fills the slots shared by the window classes, builds the
 * router, subscribes to the services and then opens the loading page. OnPageRequest records the
 * page and changes it, and OnRequestPage adds an event for listeners. The loot box and timed
 * warnings go straight to the router instead.
 */
#include "screens/windows_service.h"

#include "audio/sounds_service.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/prices/reference_price_ads.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/values/data_long.h"
#include "engine/platform/input.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/types/cheat_config.h"
#include "integrations/ads/ads_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "screens/ads/button_ads_presenter.h"
#include "screens/ads/ui_button_ads.h"
#include "screens/development_aids.h"
#include "screens/garage/preview/object_rotation_by_input.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/rate_us/rate_us_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"
#include "services/saves/files_service.h"
#include "services/warnings/warning_service.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/windows/ui_main_presenter.h"
#include "ui/windows/window.h"

namespace vantor {

namespace {

constexpr char kBannerPlacement[] = "banner";

Vec3 PointerPosition() { return Vec3(Input::Current().MousePosition(), 0); }

// A level without a reward has no bonuses either.
double AmountOf(const std::shared_ptr<IPrice>& bonus) { return bonus ? bonus->GetAmount() : 0; }

// The slots are dereferenced when a button's presenter is made, so WindowPresenter::Construct must
// have filled them by then.
std::unique_ptr<Object> MakeAdButtonPresenter(const Ref<UIButtonBase>& button) {
  return std::make_unique<ButtonADSPresenter>(
      button.As<UIButtonADS>(), *WindowPresenter::WarningService, *WindowPresenter::WindowsService,
      *WindowPresenter::AnalyticsSender, *WindowPresenter::GameInformerService,
      *WindowPresenter::ReferencesService, *WindowPresenter::DataService);
}

}  // namespace

WindowsService::WindowsService(Dependencies dependencies) : _services(std::move(dependencies)) {
  // These checks come before FillWindowSlots, so a missing collaborator throws before the shared
  // slots point at this object.
  ThrowIfNull(_services.previewRotation);
  ThrowIfNull(_services.developmentInfo);
  ThrowIfNull(_services.ads);
  ThrowIfNull(_services.rateUs);
  // This has to come before the router, since presenters find their services through these slots.
  FillWindowSlots();

  Preview()->Construct(_services.shared.dataService);
  _router = std::make_unique<UIMainPresenter>(UIMain(), *this, _services.config);
  Subscribe();
  OnPageRequest(Page::LoadingScreen);
}

// Defined here because the header only forward-declares UIMainPresenter, and unique_ptr needs the
// complete type to delete it.
WindowsService::~WindowsService() = default;

bool WindowsService::LoadingComplete() const {
  return _services.shared.dataService->LoadingComplete();
}

const std::shared_ptr<DataUnitsVantor>& WindowsService::Units() const {
  return _services.shared.dataService->Units();
}

bool WindowsService::CheatBuild() const { return _services.shared.cheatConfig->CheatBuild(); }

void WindowsService::OnRequestPage(Page page, const ValueList& parameters) {
  // The page changes before the event, so a listener that reads CurrentPage() already gets the new
  // page.
  OnPageRequest(page, parameters);
  OnPageRequested.Raise(page, parameters);
}

void WindowsService::OnPageRequest(Page page, const ValueList& parameters) {
  _currentPage = page;
  _router->ChangePage(page, parameters);
}

void WindowsService::ShowLootBoxPage(const std::shared_ptr<DataLootBoxUniversal>& lootBox,
                                     PriceBase priceType, bool hasAdditionalAds,
                                     const std::string& garageKey) {
  const Value key = garageKey.empty() ? Value() : Value(garageKey);
  // Because _currentPage keeps its value here, a Congratulation requested after the loot box still
  // passes on the page from before it.
  _router->ChangePage(Page::LootBoxProcessing, {hasAdditionalAds, lootBox, priceType, key});
}

void WindowsService::Congratulation(const std::shared_ptr<IPrice>& reward) {
  // The list is built before the call changes _currentPage, so its first entry is the page being
  // left: from Page::Fail the new page gets [Fail, reward].
  OnRequestPage(Page::CongratulationUniversal, {_currentPage, reward});
}

// False means that nothing was shown or stored. Otherwise the page learns whether this is a first
// showing, and only then are the timer and the current level index updated.
bool WindowsService::TryShowRateUs() {
  IRateUsService& rateUs = *_services.rateUs;
  if (!rateUs.CanShow()) return false;

  OnPageRequest(Page::RateUs, {rateUs.WasAlreadyFirstShown() ? "after_close" : "new_player"});
  rateUs.RefreshTimer();
  rateUs.SetLastRateUsLevelIndex(_services.shared.dataService->Levels()->Current());
  return true;
}

void WindowsService::OnToBattle() {
  // This raises no OnPageRequested. Code that waits for a run should listen to ToBattle, which
  // comes after GameStart.
  OnPageRequest(Page::Battle);
  _services.shared.gameService->GameStart();
  ToBattle.Raise();
}

void WindowsService::ShowReviveButton() {
  _services.shared.analyticsSender->ShowReviveButton();
  ShowRevive.Raise();
}

void WindowsService::OnReviveClick(ReferencePriceAds& reviveAds,
                                   const std::function<void(bool)>& resultCallback) {
  AnalyticsSender& analytics = *_services.shared.analyticsSender;
  analytics.ReviveClick();
  // A false result from Pay leads to the warning and the analytics entry. This method does not
  // call resultCallback itself, so the caller must not wait for it on that path.
  if (reviveAds.Pay(resultCallback)) return;

  _services.shared.warningService->ShowRewardedVideoNotAvailableWarning();
  analytics.OnAdsNotAwailable(reviveAds.PlacementId(), RequestADSType::Rewarded);
}

void WindowsService::OnPayRevive() {
  OnRequestPage(Page::Battle, {true});
  _services.shared.playerService->Revive();
  _services.shared.playerService->AfterRevive();
  Require(_services.shared.dataService->BattlesEndCount()).SetImmediate(0);
  // Raised last, so listeners find the battle page requested, the player revived and the count of
  // ended battles back at 0.
  PayRevive.Raise();
}

void WindowsService::OnPayRestart(bool hadReviveButton) {
  LevelsService& levels = *_services.shared.levelsService;
  AnalyticsSender& analytics = *_services.shared.analyticsSender;

  // Both bonuses are read before ResetLevel, so the reported sum belongs to the run that has just
  // ended. Amounts of 50 and 20 report 70; if the second bonus is null, 50.
  const double bonus =
      AmountOf(levels.RewardBonus()) + AmountOf(levels.RewardBonusNearMissGlobal());
  if (hadReviveButton) analytics.OkAfterReviveClick();
  analytics.OnReward(static_cast<float>(bonus), "level_bonus_reward");

  _services.shared.playerService->Restart(levels.Level());
  levels.ResetLevel(false);
  _services.shared.gameplayCameraService->ZoomOut(true);
  // The base page waits for the ad request's callback, which may come after this method has
  // returned. The captured Ref is tested first, so the callback does nothing if it no longer
  // refers to the service.
  RequestInter("onlevelfail", [self = Ref(this)] {
    if (self) self->OnRequestPage(Page::Base);
  });
}

void WindowsService::RequestInter(const std::string& placement,
                                  const std::function<void()>& callback) {
  _services.ads->RequestInter(placement, callback);
}

void WindowsService::RequestBanner() { _services.ads->RequestBanner(kBannerPlacement); }

void WindowsService::HideBanner() { _services.ads->HideBanner(kBannerPlacement); }

void WindowsService::SetBannerLocked(bool locked) { _services.ads->SetIsBannerLocked(locked); }

// The debug key is accepted for the interface but not used.
void WindowsService::SetInputState(bool state, float time, const std::string&) {
  _router->SetInputState(state, time);
}

void WindowsService::OnDragStarted(const std::string& key) {
  DragStarted.Raise(PointerPosition(), key);
}

void WindowsService::OnDrag(const std::string& key) {
  // The preview turns before listeners hear of the drag. OnDragStarted has no such step and only
  // raises its event.
  _services.previewRotation->OnDrag(PointerPosition(), key);
  Drag.Raise(PointerPosition(), key);
}

void WindowsService::Dispose() {
  // Subscriptions go first, so that no service event asks the router for a page once it is
  // disposed.
  _subscriptions.Clear();
  if (_services.shared.analyticsSender) _services.shared.analyticsSender->Dispose();
  _router->Dispose();
}

void WindowsService::Subscribe() {
  const WindowServices& shared = _services.shared;
  _subscriptions += shared.gameService->OnGameStop.Add(this, &WindowsService::GameStopHandler);
  // Pages that the ads service asks for go through OnRequestPage and so raise OnPageRequested; the
  // result and fail pages do not.
  _subscriptions += _services.ads->PageRequested.Add(this, &WindowsService::OnRequestPage);
  _subscriptions += shared.dataService->Files().LoadingProgress.Add(
      [this](float percent) { LoadingProgress.Raise(percent); });
  _subscriptions += shared.dataService->OnDataLoaded.Add([this] { DataLoaded.Raise(); });
  _subscriptions +=
      shared.warningService->OnWarningRequested.Add(this, &WindowsService::WarningRequestedHandler);
}

void WindowsService::FillWindowSlots() {
  WindowServices& shared = _services.shared;
  // Set before Construct receives the services, because presenters reach this object through that
  // slot.
  shared.windowsService = this;
  WindowPresenter::Construct(shared, this, MakeAdButtonPresenter);

  const auto colorScheme = Share(shared.colorScheme.Get());
  UIBase::Construct(colorScheme, shared.soundsService, _services.tweenAPI);
  Window::Construct(colorScheme);
}

void WindowsService::GameStopHandler(bool isVictory) {
  if (isVictory) return OnPageRequest(Page::Result);
  // Only the fail page gets a parameter, the player's progress in the run, so the player must
  // still exist when the game stops.
  OnPageRequest(Page::Fail, {Require(_services.shared.playerService->Player()).Progress()});
}

void WindowsService::WarningRequestedHandler(float duration,
                                             const std::shared_ptr<WarningMessageData>& message) {
  _warnings.Run(_router->ChangePageAdditionalByTimer(Page::Warning, duration, {message}));
}

}  // namespace vantor
