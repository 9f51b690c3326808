/*
 * Matches a row of icons to a price and an amount held, reusing the icons that earlier calls made.
 */
#include "screens/hud/key_row.h"

#include "data/prices/price.h"
#include "screens/hud/item_resource_vantor.h"
#include "ui/items/items_factory.h"

namespace vantor {

void KeyRow::Refresh(const Ref<Node>& place, const IPrice& price, double held) {
  const double needed = price.GetAmount();
  for (size_t i = 0; static_cast<double>(i) < needed; ++i) {
    // With 3 needed and 2 held, icons 0 and 1 are lit, and icon 2 is not, since 2 < 3.
    const bool isHeld = held >= static_cast<double>(i + 1);
    if (i < _itemsResources.size()) {
      _itemsResources[i]->SetState(isHeld);
      continue;
    }
    Ref<ItemResourceVantor> icon;
    // A failed creation ends the refresh; a later call tries again from the same position.
    if (!ItemsFactory::TryToCreate(place, "ItemResource", icon)) return;
    icon->UpdateData(price.GetIcon(), price.GetIcon({"void"}), isHeld);
    _itemsResources.push_back(icon);
  }
  for (auto i = Truncate<size_t>(needed); i < _itemsResources.size(); ++i) {
    _itemsResources[i]->GetNode().SetActive(false);
  }
}

}  // namespace vantor
