/*
 * Keeps the registered cheat tables and answers the view's questions about them. Containers add
 * and remove whole tables, and each query gathers and sorts the cheats again, so a change of
 * tables or group order shows at the next draw with nothing to refresh. Queries return pointers
 * into the stored tables, not copies, so that a drawn field edits the real argument. Tables and
 * windows sit in lists because their elements must not move while pointers and handles to them are
 * in use.
 */
#include "devtools/panel/cheat_panel.h"

#include <algorithm>

#include "devtools/panel/cheat_panel_view.h"
#include "devtools/panel/contracts/cheat_icons_catalog.h"
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"
#include "devtools/panel/contracts/guards.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace vantor {

CheatPanel::CheatPanel(const std::shared_ptr<CheatPanelBootstrapAsset>& bootstrap) {
  ClassExtensions::ThrowIfNull(bootstrap, "bootstrap");
  // Done before the early return, so the catalogue can log even when no panel is put into the
  // scene.
  if (bootstrap->IconsCatalog()) bootstrap->IconsCatalog()->SetLogService(this);
  if (!bootstrap->AutoCreate() || !bootstrap->PanelTemplate()) return;

  _root = Instantiate(bootstrap->PanelTemplate());
  _root->SetName(bootstrap->RootName());
  _root->GetComponent<CheatPanelView>()->Construct(this, bootstrap);
}

void CheatPanel::SetOpen(bool isOpen) {
  // The view calls this on every draw of the open panel, so the event is raised only on a real
  // change.
  if (std::exchange(_isOpen, isOpen) == isOpen) return;
  OnCheatPanelStateChanged.Raise(isOpen ? CheatPanelState::Opened : CheatPanelState::Closed);
}

std::vector<std::string> CheatPanel::Tabs() {
  std::vector<std::string> tabs;
  for (const CheatDescriptor* cheat : SortedCheats()) {
    const std::string& group = cheat->cheat.GroupName;
    // Sorting puts the cheats of a group side by side, so comparing with the last tab is enough:
    // A, A, B gives A, B. A removed tab hides only the tab, and its cheats still turn up in Search
    // and Find.
    if (!_removedTabs.contains(group) && (tabs.empty() || tabs.back() != group)) {
      tabs.push_back(group);
    }
  }
  return tabs;
}

std::vector<CheatDescriptor*> CheatPanel::CheatsOf(const std::string& group) {
  std::vector<CheatDescriptor*> cheats = SortedCheats();
  std::erase_if(cheats, [&](const auto* cheat) { return cheat->cheat.GroupName != group; });
  return cheats;
}

std::vector<const CheatInfoDescriptor*> CheatPanel::InfosOf(const CheatDescriptor& cheat) const {
  std::vector<const CheatInfoDescriptor*> rows;
  for (const auto& [container, table] : _tables) {
    for (const CheatInfoDescriptor& row : table.infos) {
      if (row.info.TargetCheatGroup + "/" + row.info.TargetCheatName == cheat.Id()) {
        rows.push_back(&row);
      }
    }
  }
  std::ranges::sort(rows, {},
                    [](const auto* row) { return std::tie(row->info.SortOrder, row->info.Name); });
  return rows;
}

std::vector<CheatDescriptor*> CheatPanel::Search(const std::string& text) {
  std::vector<CheatDescriptor*> cheats = SortedCheats();
  // " GOLD " is looked for as "gold". Text of spaces alone becomes empty and matches every cheat.
  std::erase_if(cheats, [wanted = ToLower(Trim(text))](const CheatDescriptor* cheat) {
    const std::string words = ToLower(cheat->Id() + " " + Join(cheat->tags.Tags, " "));
    return words.find(wanted) == std::string::npos;
  });
  return cheats;
}

CheatDescriptor* CheatPanel::Find(const std::string& id) {
  for (auto& [container, table] : _tables) {
    const auto found = std::ranges::find(table.cheats, id, &CheatDescriptor::Id);
    // The pointer holds until the cheat's container is removed or the panel is disposed of.
    if (found != table.cheats.end()) return &*found;
  }
  return nullptr;
}

void CheatPanel::AddCheatsContainer(ICheatsContainer& container) {
  CheatTable table = container.Cheats();
  for (const CheatDescriptor& cheat : table.cheats) {
    const std::string id = cheat.Id();
    // A cheat counts itself once, so more than one means a duplicate within the new table. All
    // checks run before the table is stored, and a throw leaves the registry as it was.
    if (Find(id) || std::ranges::count(table.cheats, id, &CheatDescriptor::Id) > 1) {
      throw ArgumentError("There already is a cheat " + id);
    }
  }
  _tables.emplace_back(&container, std::move(table));
}

void CheatPanel::RemoveCheatsContainer(ICheatsContainer& container) {
  // Matches by address, and does nothing for a container that was never added.
  _tables.remove_if([&](const auto& entry) { return entry.first == &container; });
}

void CheatPanel::SetOrderForGroup(const std::string& groupName, int32_t order) {
  _groupOrders[groupName] = order;
}

ICheatPanelWindowHandle& CheatPanel::RegisterCheatsWindow(const CheatsListWindowData& data) {
  for (ListWindow& window : _windows) {
    // Assigned in place, so handles given out earlier stay valid, but the window's open state
    // starts again from the new data.
    if (window.data.Id == data.Id) return window = ListWindow(data);
  }
  return _windows.emplace_back(data);
}

void CheatPanel::LogWarning(const std::string& message, const Object&) { Log::Warning(message); }

void CheatPanel::Dispose() {
  // The view under the root reads the tables when it draws, so it goes first.
  DestroyNow(_root);
  _tables.clear();
}

std::vector<CheatDescriptor*> CheatPanel::SortedCheats() {
  std::vector<CheatDescriptor*> cheats;
  for (auto& [container, table] : _tables) {
    for (CheatDescriptor& cheat : table.cheats) cheats.push_back(&cheat);
  }
  std::ranges::sort(cheats, {}, [this](const CheatDescriptor* descriptor) {
    const CheatAttribute& cheat = descriptor->cheat;
    const auto order = _groupOrders.find(cheat.GroupName);
    // The group name comes before the cheat's own order, which keeps two groups of equal order
    // from mixing. The string views point into the descriptors, which stay put while only pointers
    // are sorted.
    return std::tuple(order == _groupOrders.end() ? kDefaultCheatSortOrder : order->second,
                      std::string_view(cheat.GroupName), cheat.SortOrder,
                      std::string_view(cheat.Name));
  });
  return cheats;
}

}  // namespace vantor
