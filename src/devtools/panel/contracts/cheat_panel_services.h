#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

// All that the game knows of the cheat panel.
namespace vantor {

class ICheatsContainer;
struct CheatsListWindowData;

enum class CheatPanelState : uint8_t { Closed, Opened };

class ICheatsRegistry {
 public:
  virtual ~ICheatsRegistry() = default;

  // After an exception, nothing of the container is registered.
  virtual void AddCheatsContainer(ICheatsContainer& container) = 0;
  virtual void RemoveCheatsContainer(ICheatsContainer& container) = 0;
};

class ICheatPanelStateProvider {
 public:
  virtual ~ICheatPanelStateProvider() = default;

  Event<CheatPanelState> OnCheatPanelStateChanged;
};

class ICheatGroupsOrderService {
 public:
  virtual ~ICheatGroupsOrderService() = default;
  virtual void SetOrderForGroup(const std::string& groupName, int32_t order) = 0;
};

class ICheatPanelTabsRegistry {
 public:
  virtual ~ICheatPanelTabsRegistry() = default;
  virtual void Unregister(const std::string& tabId) = 0;
};

// Stands for a registered window.
class ICheatPanelWindowHandle {
 public:
  virtual ~ICheatPanelWindowHandle() = default;
};

class ICheatPanelWindowsDispatcher {
 public:
  virtual ~ICheatPanelWindowsDispatcher() = default;

  // The handle lasts as long as the panel.
  virtual ICheatPanelWindowHandle& RegisterCheatsWindow(const CheatsListWindowData& data) = 0;
};

class ICheatLogService {
 public:
  virtual ~ICheatLogService() = default;
  virtual void LogWarning(const std::string& message, const Object& context) = 0;
};

// A source of saved data, as a JSON text for each key.
class ISaveDataAccessor {
 public:
  using SaveData = std::map<std::string, std::string>;

  virtual ~ISaveDataAccessor() = default;

  virtual std::string Name() const = 0;
  virtual Task<SaveData> GetSaveDataAsync(CancellationToken cancellation) = 0;
};

class ICheatsRuntimeContext {
 public:
  virtual ~ICheatsRuntimeContext() = default;

  virtual ICheatsRegistry& CheatsRegistry() = 0;
  virtual ICheatPanelTabsRegistry& UITabsRegistry() = 0;
  virtual ICheatPanelStateProvider& CheatPanelStateProvider() = 0;
  virtual ICheatGroupsOrderService& CheatGroupsOrderService() = 0;
  virtual ICheatPanelWindowsDispatcher& WindowsDispatcher() = 0;
};

// The panel's side of the runtime context.
class ICheatsRuntimeContextBackend : public ICheatsRuntimeContext {
 public:
  virtual void Dispose() = 0;
};

}  // namespace vantor
