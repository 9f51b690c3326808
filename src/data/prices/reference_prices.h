#pragma once

#include <algorithm>

#include "data/definitions/reference_collection.h"
#include "data/prices/reference_price.h"

namespace vantor {

// A list of prices or rewards that are paid together.
template <class Item>
class PayableList : public ReferenceList<Item, ReferenceType::Prices> {
 public:
  // Stops at the first that fails; those before it stay paid.
  bool Pay() {
    return std::ranges::all_of(this->List(), [](const auto& item) { return Require(item).Pay(); });
  }
};

// Prices and rewards of mixed kinds.
class ReferencePrices : public PayableList<ReferencePrice> {
 public:
  const ItemList& ItemsPrice() const { return List(); }

  std::shared_ptr<IReference> CreateItem(const DictionaryPtr& dictionary) const override;
};

}  // namespace vantor
