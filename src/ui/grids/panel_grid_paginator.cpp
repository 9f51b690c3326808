/*
 * Spreads a list of nodes over as many pages as they need, with one pin per page, and keeps the
 * pins in step with the scroll position. SetObjects stores the list and restarts Pack, which
 * clears the old pages and pins, fills new ones in order and, at the end of the frame, has the
 * snapper lay them out. Scrolling to a page goes through the snapper if there is one, and
 * otherwise straight to the scroll view.
 */
#include "ui/grids/panel_grid_paginator.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/grids/horizontal_scroll_snap_refactor.h"
#include "ui/grids/item_page.h"
#include "ui/grids/item_pin.h"
#include "ui/items/items_factory.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PanelGridPaginator);

namespace {

template <class Item>
int32_t LastIndex(const std::vector<Item>& items) {
  // Signed, so that an empty list gives -1 and loops up to it do not run.
  return static_cast<int32_t>(items.size()) - 1;
}

template <class Item>
void DestroyAll(std::vector<Ref<Item>>& items) {
  // The member is emptied before anything is destroyed, so it never holds pages or pins that are
  // on their way out.
  for (const Ref<Item>& item : std::exchange(items, {})) {
    if (item) item->DestroySelf();
  }
}

}  // namespace

void PanelGridPaginator::Construct(const Ref<IWindowsService>& windowsService) {
  _windowsService = ThrowIfNull(windowsService);
  _pinClicks = _windowsService->PinClick.Add(this, &PanelGridPaginator::OnPinClick);
}

void PanelGridPaginator::SetObjects(std::vector<Ref<Node>> objects, int32_t scrollTo,
                                    bool immediatelyScroll) {
  _items = std::move(objects);
  _packing.Restart(Pack(scrollTo, immediatelyScroll));
}

void PanelGridPaginator::ScrollToPage(int32_t number) {
  ShowPage(Clamp(number, 0, LastIndex(_itemsPage)));
}

void PanelGridPaginator::ScrollToUnitNumber(int32_t objNumber) { ShowPage(PageOf(objNumber)); }

void PanelGridPaginator::ClearPages() { DestroyAll(_itemsPage); }

void PanelGridPaginator::ClearPins() { DestroyAll(_itemsPins); }

void PanelGridPaginator::Describe(Fields& fields) {
  fields("rectPagesRoot", _rectPagesRoot);
  fields("rectPinsRoot", _rectPinsRoot);
  fields("scroll", _scroll);
  fields("horizontalSnapper", _horizontalSnapper);
}

void PanelGridPaginator::HandleStart() {
  if (_scroll) _scrolling = _scroll->OnValueChanged.Add([this](Vec2) { UpdatePinsStates(); });
}

void PanelGridPaginator::HandleDestroy() {
  _packing.CancelAll();
  _pinClicks = {};
}

Task<> PanelGridPaginator::Pack(int32_t scrollTo, bool immediatelyScroll) {
  // Old pages go at once, along with the nodes still on them. A node that is to be shown again
  // must be off its page before SetObjects is called.
  ClearPages();
  ClearPins();
  for (const Ref<Node>& item : _items) {
    if (!item) continue;
    const bool hasRoom = !_itemsPage.empty() && !_itemsPage.back()->IsFull();
    // If no page can be created, this item is left where it is and the next one tries again.
    if (hasRoom || TryAddPage()) _itemsPage.back()->AddObject(item);
  }

  co_await EndOfFrame();
  // A negative scrollTo skips Init, and with it the snapper's layout of the new pages.
  if (_horizontalSnapper && scrollTo >= 0) {
    _horizontalSnapper->Init(PageOf(scrollTo), immediatelyScroll);
  }
  UpdatePinsStates();
}

bool PanelGridPaginator::TryAddPage() {
  Ref<ItemPage> page;
  if (!ItemsFactory::TryToCreate(&_rectPagesRoot->GetNode(), page)) return false;
  page->Initialize({});
  _itemsPage.push_back(page);
  // The page stays in use even if its pin cannot be created.
  AddPin();
  return true;
}

void PanelGridPaginator::AddPin() {
  Ref<ItemPin> pin;
  if (!ItemsFactory::TryToCreate(&_rectPinsRoot->GetNode(), pin)) return;
  // The count before the push is the new pin's index: 0 for the first, matching its page as long
  // as each page got a pin.
  pin->Initialize(static_cast<int32_t>(_itemsPins.size()));
  pin->Construct(_windowsService);
  _itemsPins.push_back(pin);
}

// -1 for an empty list.
int32_t PanelGridPaginator::PageOf(int32_t position) const {
  // Position 13 with 9 to a page is on page 1. With no pages the size is 1, so that the -1 of an
  // empty list survives; divided by 9 it would become 0.
  const int32_t pageSize = _itemsPage.empty() ? 1 : _itemsPage.front()->MaxObjectsCount();
  return Clamp(position, 0, LastIndex(_items)) / pageSize;
}

void PanelGridPaginator::ShowPage(int32_t page) {
  if (_horizontalSnapper) {
    _horizontalSnapper->ScrollToScreen(page, false);
  } else if (_scroll) {
    // Page 2 of five, counted from 0, is at 2 / 4 = 0.5 of the way.
    _scroll->SetNormalizedPosition(Axis::Horizontal, InverseLerp(0, LastIndex(_itemsPage), page));
  }
}

void PanelGridPaginator::UpdatePinsStates() {
  if (!_scroll) return;
  const float position = _scroll->NormalizedPosition(Axis::Horizontal);
  // The half keeps the far end on the last pin: with five pins, position 1 gives 4.5 and lights
  // pin 4, where a plain 5 would light none. Position 0.5 gives 2.25, the middle pin.
  const int32_t lit = Truncate((_itemsPins.size() - 0.5f) * position);
  for (int32_t i = 0; i <= LastIndex(_itemsPins); ++i) _itemsPins[i]->SetState(i == lit);
}

}  // namespace vantor
