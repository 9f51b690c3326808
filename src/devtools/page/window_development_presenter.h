#pragma once

#include <optional>
#include <vector>

#include "engine/core/static_slot.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class IMediationSdk;
class IUIItem;
class WindowDevelopmentVantor;

// Carries out the developer page's cheats, and lists the levels while the page is shown.
class WindowDevelopmentPresenter : public WindowPresenter {
 public:
  // For the two ad debuggers; the composition root fills it.
  static inline StaticSlot<IMediationSdk> Mediation;

  explicit WindowDevelopmentPresenter(const Ref<WindowDevelopmentVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  void CreateItems();
  void FpsCounterHandler();
  void AdinmoDebugHandler();
  void MediationDebuggerHandler();
  void CreativeDebuggerHandler();
  void LeaveForDebugger(const std::string& announcement);

  Ref<WindowDevelopmentVantor> _window;
  std::optional<std::vector<Ref<IUIItem>>> _items;
  bool _isFpsCounterEnabled = false;
  Subscriptions _subscriptions;
};

}  // namespace vantor
