/*
 * Changes the level behind a curtain. AfterShow reads the ad flag and starts to listen for the
 * level change, the end of the open animation completes the level, and the level change starts a
 * wait for the interstitial that ends in Close. AfterShow has to run before that animation ends,
 * or the change goes unheard and the curtain stays down.
 */
#include "screens/loading/window_loading_scene.h"

#include "data/levels/data_levels.h"
#include "engine/content/content.h"
#include "foundations/extensions/typed_reads.h"
#include "screens/windows_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowLoadingScene);

std::unique_ptr<WindowPresenter> WindowLoadingScene::GetPresenter() {
  return std::make_unique<WindowLoadingScenePresenter>(this);
}

WindowLoadingScenePresenter::WindowLoadingScenePresenter(const Ref<WindowLoadingScene>& view)
    : WindowPresenter(view) {
  _subscriptions +=
      view->OnOpenAnimationFinished.Add(this, &WindowLoadingScenePresenter::OpenedHandler);
  _subscriptions += view->OnCloseAnimationCompleted.Add([] { WindowsService->RequestBanner(); });
}

void WindowLoadingScenePresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // True settles both flags at once: no ad is requested later, and the wait in
  // CloseAfterInterstitial ends immediately.
  const bool skipsInterstitial = ExtensionMethods::Get<bool>(parameters);
  _shouldShowInterstitial = !skipsInterstitial;
  _isInterstitialCompleted = skipsInterstitial;
  _levelChanged = GameService->OnLevelChanged.Add(
      [this](const Ref<LevelVantor>&) { _tasks.Restart(CloseAfterInterstitial()); });
}

void WindowLoadingScenePresenter::AfterHide() {
  _levelChanged = {};
  _shouldShowInterstitial = false;
  _isInterstitialCompleted = false;
  WindowPresenter::AfterHide();
}

void WindowLoadingScenePresenter::Dispose() {
  _subscriptions.Clear();
  _levelChanged = {};
  _tasks.CancelAll();
  WindowPresenter::Dispose();
}

void WindowLoadingScenePresenter::OpenedHandler() {
  DataService->Levels()->CompleteCurrentLevel();
  if (!_shouldShowInterstitial) return;
  // The callback can come after this presenter has gone, so it holds a Ref and tests it first.
  WindowsService->RequestInter("onlevelsuccess", [self = Ref(this)] {
    if (self) self->_isInterstitialCompleted = true;
  });
}

Task<> WindowLoadingScenePresenter::CloseAfterInterstitial() {
  // The ad and the level change may finish in either order, as the flag stays set until AfterHide.
  co_await WaitUntil([this] { return _isInterstitialCompleted; });
  Close();
}

}  // namespace vantor
