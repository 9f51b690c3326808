/*
 * Looks tabs up by id or by number, and shows or hides them and their badges. AfterLoad builds two
 * maps of pointers into _tabValues and the lookups go through those, so nothing is found before it
 * has run. The setters record a flag and, when asked, put it on the screen at once; ApplyTabStates
 * applies the recorded tab flags later in one pass.
 */
#include "ui/controls/tab_values_id_container.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

// A part that is not set is skipped, so a tab can do without its badges.
void Show(const Ref<RectTransform>& rect, bool isShown) {
  if (rect) rect->GetNode().SetActive(isShown);
}

template <class Key>
TabValueID* FindTab(const std::map<Key, TabValueID*>& tabs, const Key& key) {
  const auto found = tabs.find(key);
  return found == tabs.end() ? nullptr : found->second;
}

// Turns a missing tab into a null Ref, which spares both GetRectTr overloads a check.
Ref<RectTransform> RectOf(const TabValueID* tab) { return tab ? tab->RectTr() : nullptr; }

}  // namespace

void TabValueID::SetState(bool state, bool apply) {
  // Recorded even without apply, for ApplyTabStates to use later.
  _state = state;
  if (apply) Show(_rectTr, state);
}

void TabValueID::SetWarningState(bool state, bool apply) {
  _warningState = state;
  if (apply) Show(_rectWarning, state);
}

void TabValueID::SetUpgradableState(bool state, bool apply) {
  _upgradableState = state;
  if (apply) Show(_rectUpgradable, state);
}

void TabValueID::Describe(Fields& fields) {
  fields("id", _id);
  fields("value", _value);
  fields("rectTr", _rectTr);
  fields("rectWarning", _rectWarning);
  fields("rectUpgradable", _rectUpgradable);
}

// Const covers only the container: the tab can be changed through the returned pointer, as the
// setters below do.
TabValueID* TabValuesIDContainer::GetTabInfo(int64_t val) const {
  return FindTab(_dictValueTabs, val);
}

TabValueID* TabValuesIDContainer::GetTabInfo(const std::string& id) const {
  return FindTab(_dictIdTabs, id);
}

Ref<RectTransform> TabValuesIDContainer::GetRectTr(int64_t val) const {
  return RectOf(GetTabInfo(val));
}

Ref<RectTransform> TabValuesIDContainer::GetRectTr(const std::string& id) const {
  return RectOf(GetTabInfo(id));
}

int64_t TabValuesIDContainer::GetValue(const std::string& id, int64_t defaultValue) const {
  const TabValueID* tab = GetTabInfo(id);
  return tab ? tab->Value() : defaultValue;
}

std::string TabValuesIDContainer::GetID(int64_t val, std::string defaultID) const {
  const TabValueID* tab = GetTabInfo(val);
  return tab ? tab->ID() : defaultID;
}

void TabValuesIDContainer::SetState(int64_t val, bool state, bool apply) {
  if (TabValueID* tab = GetTabInfo(val)) tab->SetState(state, apply);
}

void TabValuesIDContainer::SetWarningState(int64_t val, bool state, bool apply) {
  if (TabValueID* tab = GetTabInfo(val)) tab->SetWarningState(state, apply);
}

void TabValuesIDContainer::SetUpgradableState(int64_t val, bool state, bool apply) {
  if (TabValueID* tab = GetTabInfo(val)) tab->SetUpgradableState(state, apply);
}

// Leaves the badges as they are; their flags reach the screen only through their own setters with
// apply.
void TabValuesIDContainer::ApplyTabStates() {
  for (const TabValueID& tab : _tabValues) tab.RectTr()->GetNode().SetActive(tab.State());
}

void TabValuesIDContainer::Describe(Fields& fields) { fields("tabValues", _tabValues); }

void TabValuesIDContainer::AfterLoad() {
  // The old pointers go first, as loading may have replaced the tabs they point to.
  _dictIdTabs.clear();
  _dictValueTabs.clear();
  // Both maps get the same pointer. With tabs "a" and then "b" both of value 3, each id finds its
  // own tab but 3 finds "b", so GetValue("a", 0) is 3 while GetID(3) is "b". Adding to _tabValues
  // later may move the tabs, and then the maps must be built again.
  for (TabValueID& tab : _tabValues) _dictIdTabs[tab.ID()] = _dictValueTabs[tab.Value()] = &tab;
}

}  // namespace vantor
