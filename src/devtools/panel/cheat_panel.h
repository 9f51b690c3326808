#pragma once

#include <list>
#include <map>
#include <set>

#include "devtools/panel/contracts/cheat_panel_services.h"
#include "devtools/panel/contracts/cheat_table.h"
#include "devtools/panel/contracts/cheats_list_window_data.h"
#include "engine/core/ref.h"

namespace vantor {

class CheatPanelBootstrapAsset;
class Node;

// What the cheat panel holds: the cheats with their arguments, a tab for each group, and windows of
// chosen cheats. CheatPanelView draws it.
class CheatPanel : public Object,
                   public ICheatsRuntimeContextBackend,
                   public ICheatsRegistry,
                   public ICheatPanelTabsRegistry,
                   public ICheatPanelStateProvider,
                   public ICheatGroupsOrderService,
                   public ICheatPanelWindowsDispatcher,
                   public ICheatLogService {
 public:
  struct ListWindow : ICheatPanelWindowHandle {
    explicit ListWindow(CheatsListWindowData listed)
        : data(std::move(listed)), isOpen(data.OpenOnRegister) {}

    CheatsListWindowData data;
    bool isOpen;
  };

  // Puts the asset's template into the scene, if it asks for that.
  explicit CheatPanel(const std::shared_ptr<CheatPanelBootstrapAsset>& bootstrap);

  bool IsOpen() const { return _isOpen; }
  void SetOpen(bool isOpen);

  // All in their sort order, and then by name. A tab's id is the name of its group.
  std::vector<std::string> Tabs();
  std::vector<CheatDescriptor*> CheatsOf(const std::string& group);
  std::vector<const CheatInfoDescriptor*> InfosOf(const CheatDescriptor& cheat) const;
  // The cheats whose id or tags contain the text, in any case.
  std::vector<CheatDescriptor*> Search(const std::string& text);
  // Null when there is none.
  CheatDescriptor* Find(const std::string& id);
  std::list<ListWindow>& Windows() { return _windows; }

  // Throws ArgumentError when one of its cheats has an id that is taken.
  void AddCheatsContainer(ICheatsContainer& container) override;
  void RemoveCheatsContainer(ICheatsContainer& container) override;
  void SetOrderForGroup(const std::string& groupName, int32_t order) override;
  void Unregister(const std::string& tabId) override { _removedTabs.insert(tabId); }
  // Replaces a window of the same id.
  ICheatPanelWindowHandle& RegisterCheatsWindow(const CheatsListWindowData& data) override;
  void LogWarning(const std::string& message, const Object& context) override;

  ICheatsRegistry& CheatsRegistry() override { return *this; }
  ICheatPanelTabsRegistry& UITabsRegistry() override { return *this; }
  ICheatPanelStateProvider& CheatPanelStateProvider() override { return *this; }
  ICheatGroupsOrderService& CheatGroupsOrderService() override { return *this; }
  ICheatPanelWindowsDispatcher& WindowsDispatcher() override { return *this; }
  void Dispose() override;

 private:
  std::vector<CheatDescriptor*> SortedCheats();

  std::list<std::pair<const ICheatsContainer*, CheatTable>> _tables;
  std::map<std::string, int32_t> _groupOrders;
  std::set<std::string> _removedTabs;
  std::list<ListWindow> _windows;
  bool _isOpen = false;
  Ref<Node> _root;
};

}  // namespace vantor
