/*
 * Keeps a row of tabs coloured so that the selected one stands out. A tap raises the navigator's
 * OnSelect with the tab's id, and every tab listens to that event and recolours itself, so a tap
 * and a call from code take the same path.
 */
#include "ui/controls/tab_navigator.h"

#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"

namespace vantor {

void TabItem::Init(TabNavigator& parent, const Ref<IUI>& newUI) {
  // A plain pointer, so the navigator must not move after this either.
  _parent = &parent;
  _ui = newUI;
  _subscriptions += parent.OnSelect.Add(this, &TabItem::SelectHandler);
  _subscriptions += _buttonSelector->OnClick.Add(this, &TabItem::OnPageClick);
}

void TabItem::OnPageClick() {
  if (_parent) _parent->OnSelect.Raise(_id);
}

void TabItem::Describe(Fields& fields) {
  fields("id", _id);
  fields("buttonSelector", _buttonSelector);
  fields("colorSwitches", _colorSwitches);
  fields("onState", _onState);
  fields("offState", _offState);
}

void TabItem::SelectHandler(const std::string& id) {
  for (const auto& switcher : _colorSwitches) {
    // After OnSelect with "b", tab "b" takes its on state and tab "a" its off state. An id that no
    // tab has turns them all off.
    switcher->SetStateColor(id == _id ? _onState : _offState);
  }
}

void TabNavigator::Init(const Ref<IUI>& newUI) {
  _ui = newUI;
  // From here on _tabs must not grow, since a reallocation would move the tabs away from their
  // handlers.
  for (TabItem& tab : _tabs) tab.Init(*this, newUI);
}

void TabNavigator::Describe(Fields& fields) { fields("tabs", _tabs); }

}  // namespace vantor
