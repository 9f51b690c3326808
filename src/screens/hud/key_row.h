#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace vantor {

class IPrice;
class ItemResourceVantor;
class Node;

// An icon for each key that a loot box costs, lit for those that the player holds.
class KeyRow {
 public:
  // Makes the icons that are missing under the place, and hides any too many.
  void Refresh(const Ref<Node>& place, const IPrice& price, double held);

 private:
  std::vector<Ref<ItemResourceVantor>> _itemsResources;
};

}  // namespace vantor
