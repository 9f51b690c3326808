#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace vantor {

class HorizontalScrollSnapRefactor;
class IWindowsService;
class ItemPage;
class ItemPin;
class RectTransform;
class ScrollView;

// Packs a list of objects into a strip of pages, with a row of bullets that marks the page on show.
class PanelGridPaginator : public Component {
 public:
  void Construct(const Ref<IWindowsService>& windowsService);

  // Starts afresh, destroying whatever is still on the old pages. Empty entries are not placed but
  // count as positions. `scrollTo` is the position of the object to show, or -1 for none.
  void SetObjects(std::vector<Ref<Node>> objects, int32_t scrollTo, bool immediatelyScroll);
  template <std::derived_from<Component> Card>
  void SetObjects(const std::vector<Ref<Card>>& cards, int32_t scrollTo, bool immediatelyScroll) {
    std::vector<Ref<Node>> objects;
    for (const Ref<Card>& card : cards) objects.emplace_back(card ? &card->GetNode() : nullptr);
    SetObjects(std::move(objects), scrollTo, immediatelyScroll);
  }

  void ScrollToPage(int32_t number);
  void ScrollToUnitNumber(int32_t objNumber);
  void OnPinClick(int32_t id) { ScrollToPage(id); }

  void ClearPages();
  void ClearPins();
  const std::vector<Ref<ItemPage>>& Pages() const { return _itemsPage; }
  const std::vector<Ref<ItemPin>>& Pins() const { return _itemsPins; }

  std::string Description() const { return "[PanelGridPaginator] " + GetNode().Name(); }
  void SetDescription(std::string name) { GetNode().SetName(std::move(name)); }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleDestroy() override;

 private:
  Task<> Pack(int32_t scrollTo, bool immediatelyScroll);
  bool TryAddPage();
  void AddPin();
  int32_t PageOf(int32_t position) const;
  void ShowPage(int32_t page);
  void UpdatePinsStates();

  Ref<IWindowsService> _windowsService;
  Ref<RectTransform> _rectPagesRoot;
  Ref<RectTransform> _rectPinsRoot;
  Ref<ScrollView> _scroll;
  Ref<HorizontalScrollSnapRefactor> _horizontalSnapper;

  std::vector<Ref<ItemPage>> _itemsPage;
  std::vector<Ref<ItemPin>> _itemsPins;
  std::vector<Ref<Node>> _items;

  Subscription _pinClicks;
  Subscription _scrolling;
  TaskScope _packing;
};

}  // namespace vantor
