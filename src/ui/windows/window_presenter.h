#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "foundations/types/page.h"

namespace vantor {

class AbilityService;
struct AdsBaseConfig;
class AnalyticsSender;
class AnnouncementService;
class CheatConfig;
class ColorSchemeConfig;
class DataService;
class GameInformerService;
class GameLoopService;
class IGameplayCameraService;
class IVibrationService;
class IWindowsService;
class LevelsService;
class PlayerService;
class ReferencesService;
class SoundContainersService;
class SoundNodesService;
class SoundsService;
class UIButtonBase;
class UIMain;
class UnitPreview;
class UpgradableItemsService;
class WarningService;
class Window;
class WindowsService;

// What WindowPresenter's static slots are filled from.
struct WindowServices {
  Ref<DataService> dataService;
  Ref<AnalyticsSender> analyticsSender;
  Ref<AnnouncementService> announcementService;
  Ref<LevelsService> levelsService;
  Ref<ColorSchemeConfig> colorScheme;
  Ref<SoundsService> soundsService;
  Ref<WarningService> warningService;
  Ref<IVibrationService> vibrationService;
  Ref<PlayerService> playerService;
  Ref<UpgradableItemsService> upgradableItemsService;
  Ref<UnitPreview> preview;
  Ref<UIMain> uiMain;
  Ref<IGameplayCameraService> gameplayCameraService;
  Ref<SoundContainersService> soundContainersService;
  Ref<SoundNodesService> soundNodesService;
  Ref<WindowsService> windowsService;
  Ref<AdsBaseConfig> adsBaseConfig;
  Ref<CheatConfig> cheatConfig;
  Ref<AbilityService> abilityService;
  Ref<GameInformerService> gameInformerService;
  Ref<ReferencesService> referencesService;
  Ref<GameLoopService> gameService;
};

// Base of every screen's logic. The router owns one for each window template, for the whole launch.
class WindowPresenter : public Object {
 public:
  // Makes the presenter of one of a view's watch-ad buttons.
  using AdButtonFactory = std::function<std::unique_ptr<Object>(const Ref<UIButtonBase>&)>;

  // Once, before the first window. Throws ArgumentNullError for a missing service.
  static void Construct(const WindowServices& services, const Ref<IWindowsService>& windows,
                        AdButtonFactory adButtonFactory);

  static inline Ref<vantor::DataService> DataService;
  static inline Ref<vantor::AnalyticsSender> AnalyticsSender;
  static inline Ref<vantor::AnnouncementService> AnnouncementService;
  static inline Ref<vantor::LevelsService> LevelsService;
  static inline Ref<ColorSchemeConfig> ColorScheme;
  static inline Ref<vantor::SoundsService> SoundsService;
  static inline Ref<vantor::WarningService> WarningService;
  static inline Ref<IVibrationService> VibrationService;
  static inline Ref<vantor::PlayerService> PlayerService;
  static inline Ref<vantor::UpgradableItemsService> UpgradableItemsService;
  static inline Ref<UnitPreview> Preview;
  static inline Ref<vantor::UIMain> UIMain;
  static inline Ref<IGameplayCameraService> GameplayCameraService;
  static inline Ref<vantor::SoundContainersService> SoundContainersService;
  static inline Ref<vantor::SoundNodesService> SoundNodesService;
  static inline Ref<vantor::WindowsService> WindowsService;
  static inline Ref<vantor::AdsBaseConfig> AdsBaseConfig;
  static inline Ref<vantor::CheatConfig> CheatConfig;
  static inline Ref<vantor::AbilityService> AbilityService;
  static inline Ref<vantor::GameInformerService> GameInformerService;
  static inline Ref<vantor::ReferencesService> ReferencesService;
  static inline Ref<GameLoopService> GameService;

  explicit WindowPresenter(const Ref<Window>& view);
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  const Ref<Window>& View() const { return _view; }

  // The router's side.
  void SetActive(bool state);
  void RequestShow(const ValueList& parameters);
  void RequestHide();
  void RequestHide(bool immediate);

  // The base plays the view's show and hide sounds.
  virtual void AfterShow(const ValueList& parameters);
  virtual void AfterHide();

  // Asks for the view's page on close or, when that is None, hides this window alone.
  void Close();
  // The same after some seconds, in place of any such close that is pending.
  virtual void Close(float timeout, const ValueList& parameters);
  void StopAllTasks() { _timedClose.CancelAll(); }

  void OnPageOnRequest(Page page);
  void OnUnpausedHandler();

  // A pending timed close still happens.
  virtual void Dispose() { _viewSubscriptions.Clear(); }

 private:
  void FillDataInUIElements();
  void Leave(const ValueList& parameters);
  Task<> OnTimeoutClose(float timeout);

  static inline AdButtonFactory _adButtonFactory;

  Ref<Window> _view;
  std::vector<std::unique_ptr<Object>> _adsButtons;

  Subscriptions _viewSubscriptions;
  TaskScope _timedClose;
};

// A list of page parameters that travels as a single one.
struct PageContainer : Object {
  explicit PageContainer(ValueList parameters) : Parameters(std::move(parameters)) {}

  ValueList Parameters;
};

}  // namespace vantor
