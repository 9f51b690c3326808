#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loot/price_base.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "ui/windows/window_presenter.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

class AdsService;
class DataLootBoxUniversal;
class DataUnitsVantor;
class IDevelopmentInfo;
class IFpsMeterService;
class IInGameAdManager;
class IInputService;
class IPrice;
class IRateUsService;
class ObjectRotationByInput;
class ReferencePriceAds;
class TweenAPI;
class UIMainPresenter;
class WarningMessageData;
class WindowsConfig;

// The one way to change pages, and the windows' way to the services that they are not handed. It
// opens the loading screen when it is built, and the result or fail page when a run ends.
class WindowsService : public Object, public IWindowsService {
 public:
  struct Dependencies {
    // What every presenter can reach; the service puts itself in.
    WindowServices shared;
    std::shared_ptr<WindowsConfig> config;
    Ref<ObjectRotationByInput> previewRotation;
    Ref<IDevelopmentInfo> developmentInfo;
    Ref<AdsService> ads;
    Ref<TweenAPI> tweenAPI;
    Ref<IRateUsService> rateUs;
    IInputService& input;
    IFpsMeterService& fpsMeter;
    IInGameAdManager& inGameAds;
  };

  // Throws ArgumentNullError for a missing collaborator.
  explicit WindowsService(Dependencies dependencies);
  ~WindowsService() override;

  const Ref<vantor::UIMain>& UIMain() const { return _services.shared.uiMain; }
  const Ref<UnitPreview>& Preview() const { return _services.shared.preview; }
  IInputService& InputService() const { return _services.input; }
  IFpsMeterService& FpsMeterService() const { return _services.fpsMeter; }
  IInGameAdManager& InGameAdManager() const { return _services.inGameAds; }
  bool LoadingComplete() const;
  const std::shared_ptr<DataUnitsVantor>& Units() const;
  bool CheatBuild() const;

  // Pages. The loot box and the timed warnings leave the current page as it was.
  Page CurrentPage() const override { return _currentPage; }
  void OnRequestPage(Page page, const ValueList& parameters = {}) override;
  Event<Page, const ValueList&> OnPageRequested;
  // The same without the event.
  void OnPageRequest(Page page, const ValueList& parameters = {});
  void OnToGarage() { OnRequestPage(Page::Shop); }
  // The page gets [hasAdditionalAds, lootBox, priceType, garageKey]; an empty key goes as null.
  void ShowLootBoxPage(const std::shared_ptr<DataLootBoxUniversal>& lootBox, PriceBase priceType,
                       bool hasAdditionalAds, const std::string& garageKey = {});
  void Congratulation(const std::shared_ptr<IPrice>& reward);
  bool TryShowRateUs();

  // A run: its start, and the ways on from a crash.
  void OnToBattle();
  Event<> ToBattle;
  void ShowReviveButton();
  Event<> ShowRevive;
  // The callback is told whether the ad was watched, possibly before this returns.
  void OnReviveClick(ReferencePriceAds& reviveAds, const std::function<void(bool)>& resultCallback);
  void OnPayRevive();
  Event<> PayRevive;
  void OnPayRestart(bool hadReviveButton);

  // Ads. The callback runs whether or not there was one to show.
  void RequestInter(const std::string& placement, const std::function<void()>& callback = {});
  void RequestBanner();
  void HideBanner();
  void SetBannerLocked(bool locked);

  void SetInputState(bool state, float time, const std::string& debugKey = {}) override;
  void OnUnpause() override { PauseGame.Raise(false, false); }
  Event<bool, bool> PauseGame;

  // Relays between windows. Drags carry the pointer's position in pixels.
  void OnDragStarted(const std::string& key) override;
  Event<Vec3, const std::string&> DragStarted;
  void OnDrag(const std::string& key) override;
  Event<Vec3, const std::string&> Drag;
  void OnItemPriceClick(const std::shared_ptr<IPrice>& price) { ItemPriceClick.Raise(price); }
  Event<const std::shared_ptr<IPrice>&> ItemPriceClick;
  void OnArrowCross() { ArrowCross.Raise(); }
  Event<> ArrowCross;

  // The reading of the saves, in percent, and its end.
  Event<float> LoadingProgress;
  Event<> DataLoaded;

  void Dispose();

 private:
  void Subscribe();
  void FillWindowSlots();
  void GameStopHandler(bool isVictory);
  void WarningRequestedHandler(float duration, const std::shared_ptr<WarningMessageData>& message);

  Dependencies _services;
  Page _currentPage = Page::None;
  std::unique_ptr<UIMainPresenter> _router;

  Subscriptions _subscriptions;
  TaskScope _warnings;
};

}  // namespace vantor
