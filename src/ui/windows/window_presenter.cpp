/*
 * Drives one view on behalf of the router and connects its controls to the services. Construct has
 * to run before any presenter is made, because the constructor passes the static slots and the ad
 * button factory on to the view's controls. Show and hide requests go down to the view's Open and
 * Close, while the view's events come back here and page requests go on to
 * IWindowsService::Instance. A close can also be put on a timer, with at most one pending.
 */
#include "ui/windows/window_presenter.h"

#include "audio/sound_containers_service.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/buttons/click_helpers.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

namespace {

// Most of the services' classes are only declared in this layer, so the caller names them.
template <class T>
void Fill(Ref<T>& slot, const Ref<T>& service, const char* typeName) {
  // Stops at the first missing service: without a LevelsService, the three slots before it are
  // already filled and the rest are not.
  if (!service) throw ArgumentNullError(typeName);
  slot = service;
}

void PlayAt(const SoundGetter& sound, Node& node) {
  // An empty getter means that the window has no such sound.
  if (sound.IsEmpty()) return;
  WindowPresenter::SoundContainersService->Play(sound, {node.Position(), Ref(&node)});
}

}  // namespace

void WindowPresenter::Construct(const WindowServices& services, const Ref<IWindowsService>& windows,
                                AdButtonFactory adButtonFactory) {
  Fill(DataService, services.dataService, "DataService");
  Fill(AnalyticsSender, services.analyticsSender, "AnalyticsSender");
  Fill(AnnouncementService, services.announcementService, "AnnouncementService");
  Fill(LevelsService, services.levelsService, "LevelsService");
  Fill(ColorScheme, services.colorScheme, "ColorSchemeConfig");
  Fill(SoundsService, services.soundsService, "SoundsService");
  Fill(WarningService, services.warningService, "WarningService");
  Fill(VibrationService, services.vibrationService, "IVibrationService");
  Fill(PlayerService, services.playerService, "PlayerService");
  Fill(UpgradableItemsService, services.upgradableItemsService, "UpgradableItemsService");
  Fill(Preview, services.preview, "UnitPreview");
  Fill(UIMain, services.uiMain, "UIMain");
  Fill(GameplayCameraService, services.gameplayCameraService, "IGameplayCameraService");
  Fill(SoundContainersService, services.soundContainersService, "SoundContainersService");
  Fill(SoundNodesService, services.soundNodesService, "SoundNodesService");
  Fill(WindowsService, services.windowsService, "WindowsService");
  Fill(AdsBaseConfig, services.adsBaseConfig, "AdsBaseConfig");
  Fill(CheatConfig, services.cheatConfig, "CheatConfig");
  Fill(AbilityService, services.abilityService, "AbilityService");
  Fill(GameInformerService, services.gameInformerService, "GameInformerService");
  Fill(ReferencesService, services.referencesService, "ReferencesService");
  Fill(GameService, services.gameService, "GameLoopService");
  // The same service is needed as the interface too, which is what the calls in this class go
  // through.
  IWindowsService::Instance = ServiceExtensions::ThrowIfNull(windows);
  _adButtonFactory = std::move(adButtonFactory);
}

WindowPresenter::WindowPresenter(const Ref<Window>& view)
    : _view(ServiceExtensions::ThrowIfNull(view)) {
  _viewSubscriptions += _view->OnUnpaused.Add(this, &WindowPresenter::OnUnpausedHandler);
  _viewSubscriptions += _view->OnClosed.Add([this](bool immediate) { RequestHide(immediate); });
  _viewSubscriptions += _view->OnOpened.Add(this, &WindowPresenter::RequestShow);
  _viewSubscriptions += _view->OnRequestPage.Add(this, &WindowPresenter::OnPageOnRequest);
  // Goes by the animator's presence alone, while the view's HandleStart also asks that it be
  // enabled.
  _view->HasAnimator = static_cast<bool>(_view->Animator());
  FillDataInUIElements();
}

void WindowPresenter::SetActive(bool state) { _view->GetNode().SetActive(state); }

void WindowPresenter::RequestShow(const ValueList& parameters) {
  // Placed before it opens, so that the window does not appear in one spot and jump to another.
  _view->SetAnchors();
  _view->Open(false);
  // Runs as soon as Open returns, when an opening clip has only been triggered, so the sound
  // starts with the animation and not after it.
  AfterShow(parameters);
}

void WindowPresenter::RequestHide() { RequestHide(!_view->HasAnimator); }

void WindowPresenter::RequestHide(bool immediate) {
  _view->Close(immediate);
  // Likewise does not wait for a closing clip. Overrides must not take the node to be inactive
  // yet.
  AfterHide();
}

void WindowPresenter::AfterShow(const ValueList&) {
  PlayAt(_view->SoundShowGetter(), _view->GetNode());
}

void WindowPresenter::AfterHide() { PlayAt(_view->SoundHideGetter(), _view->GetNode()); }

void WindowPresenter::Close() {
  // Otherwise a pending timed close would leave a second time, after the player has moved on.
  StopAllTasks();
  Leave({});
}

void WindowPresenter::Close(float timeout, const ValueList&) {
  if (timeout <= 0) return Close();
  // Close(5) followed a second later by Close(2) leaves at second 3. If the node is inactive, the
  // pending close is dropped and no new one starts.
  StopAllTasks();
  if (_view->GetNode().IsActive()) _timedClose.Run(OnTimeoutClose(timeout));
}

void WindowPresenter::OnPageOnRequest(Page page) { IWindowsService::Instance->OnRequestPage(page); }

void WindowPresenter::OnUnpausedHandler() { IWindowsService::Instance->OnUnpause(); }

void WindowPresenter::FillDataInUIElements() {
  for (const auto& button : _view->UIButtonsLockClick())
    button->Construct(IWindowsService::Instance);
  for (const auto& button : _view->UIButtonsClickSounds())
    button->Construct(SoundContainersService);
  // Kept in `_adsButtons`, so that these objects live as long as this presenter.
  for (const auto& button : _view->UIButtonsAds()) _adsButtons.push_back(_adButtonFactory(button));
  for (const auto& drawer : _view->ReferenceDrawers())
    drawer->Construct(*DataService, *ReferencesService);
}

void WindowPresenter::Leave(const ValueList& parameters) {
  // HidePage makes the router hide this window and leave the others; any other page value goes
  // through a full page request. The parameters matter only to the latter.
  if (_view->PageOnClose() == Page::None) return IWindowsService::Instance->HidePage(*this, _view);
  IWindowsService::Instance->OnRequestPage(_view->PageOnClose(), parameters);
}

Task<> WindowPresenter::OnTimeoutClose(float timeout) {
  co_await WaitSeconds(timeout);
  // The page is read after the wait, so a SetPageOnClose made meanwhile counts. The receiver gets
  // a single parameter, a container whose own list holds that page.
  Leave({std::make_shared<PageContainer>(ValueList{_view->PageOnClose()})});
}

}  // namespace vantor
