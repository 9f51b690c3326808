#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_slot.h"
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

  static inline StaticSlot<vantor::DataService> DataService;
  static inline StaticSlot<vantor::AnalyticsSender> AnalyticsSender;
  static inline StaticSlot<vantor::AnnouncementService> AnnouncementService;
  static inline StaticSlot<vantor::LevelsService> LevelsService;
  static inline StaticSlot<ColorSchemeConfig> ColorScheme;
  static inline StaticSlot<vantor::SoundsService> SoundsService;
  static inline StaticSlot<vantor::WarningService> WarningService;
  static inline StaticSlot<IVibrationService> VibrationService;
  static inline StaticSlot<vantor::PlayerService> PlayerService;
  static inline StaticSlot<vantor::UpgradableItemsService> UpgradableItemsService;
  static inline StaticSlot<UnitPreview> Preview;
  static inline StaticSlot<vantor::UIMain> UIMain;
  static inline StaticSlot<IGameplayCameraService> GameplayCameraService;
  static inline StaticSlot<vantor::SoundContainersService> SoundContainersService;
  static inline StaticSlot<vantor::SoundNodesService> SoundNodesService;
  static inline StaticSlot<vantor::WindowsService> WindowsService;
  static inline StaticSlot<vantor::AdsBaseConfig> AdsBaseConfig;
  static inline StaticSlot<vantor::CheatConfig> CheatConfig;
  static inline StaticSlot<vantor::AbilityService> AbilityService;
  static inline StaticSlot<vantor::GameInformerService> GameInformerService;
  static inline StaticSlot<vantor::ReferencesService> ReferencesService;
  static inline StaticSlot<GameLoopService> GameService;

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
