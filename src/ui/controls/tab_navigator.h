#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "ui/colors/image_color_switcher.h"

namespace vantor {

class Button;
class IUI;
class TabNavigator;

// One tab. Its colours are the only record of whether it is the selected one.
class TabItem {
 public:
  // The tab must stay where it is in memory from here on.
  void Init(TabNavigator& parent, const Ref<IUI>& newUI);
  void OnPageClick();

  void Describe(Fields& fields);

 private:
  void SelectHandler(const std::string& id);

  std::string _id;
  Ref<Button> _buttonSelector;
  std::vector<Ref<ImageColorSwitcher>> _colorSwitches;
  ObjectState _onState = ObjectState::Selected;
  ObjectState _offState = ObjectState::Unselected;

  TabNavigator* _parent = nullptr;
  Ref<IUI> _ui;
  Subscriptions _subscriptions;
};

// A row of tabs of which one is highlighted. A window holds it by value.
class TabNavigator {
 public:
  // Raise it with a tab's id to highlight that tab; a tap on the tab does the same.
  Event<const std::string&> OnSelect;

  void Init(const Ref<IUI>& newUI);

  void Describe(Fields& fields);

 private:
  std::vector<TabItem> _tabs;
  Ref<IUI> _ui;
};

}  // namespace vantor
