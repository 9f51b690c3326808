#pragma once

#include <memory>

#include "devtools/panel/contracts/cheat_panel_services.h"
#include "engine/core/ref.h"
#include "engine/core/static_slot.h"

namespace vantor {

// Marks the panel that commands from outside the game would go to.
class CheatExternalCommandsBridge : public Object {
 public:
  static const Ref<CheatExternalCommandsBridge>& Instance() { return _instance; }
  static void SetInstance(const Ref<CheatExternalCommandsBridge>& bridge) { _instance = bridge; }
  static void ResetInstance() { _instance = nullptr; }

 private:
  static inline StaticSlot<CheatExternalCommandsBridge> _instance;
};

// The game's way to the cheat panel, which it owns.
class CheatsRuntimeContext : public Object, public ICheatsRuntimeContext {
 public:
  explicit CheatsRuntimeContext(std::unique_ptr<ICheatsRuntimeContextBackend> backend);
  ~CheatsRuntimeContext() override { Dispose(); }

  // The bridge's slot follows the instance.
  static const Ref<CheatsRuntimeContext>& Instance() { return _instance; }
  static void SetInstance(const Ref<CheatsRuntimeContext>& context);
  static void ResetStatics() { SetInstance(nullptr); }

  ICheatsRegistry& CheatsRegistry() override;
  ICheatPanelTabsRegistry& UITabsRegistry() override;
  ICheatPanelStateProvider& CheatPanelStateProvider() override;
  ICheatGroupsOrderService& CheatGroupsOrderService() override;
  ICheatPanelWindowsDispatcher& WindowsDispatcher() override;

  void Dispose();

 private:
  static inline StaticSlot<CheatsRuntimeContext> _instance;

  std::unique_ptr<ICheatsRuntimeContextBackend> _backend;
  CheatExternalCommandsBridge _externalCommandsBridge;
  bool _disposed = false;
};

}  // namespace vantor
