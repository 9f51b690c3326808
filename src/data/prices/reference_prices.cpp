/*
 * Passes the dictionary of one list entry to FromNamedDictionary with ReferencePrice as the base,
 * so kinds can be mixed.
 */
#include "data/prices/reference_prices.h"

#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_resource.h"
#include "data/rewards/reference_reward_resource.h"
#include "data/rewards/reference_reward_universal.h"

namespace vantor {

std::shared_ptr<IReference> ReferencePrices::CreateItem(const DictionaryPtr& dictionary) const {
  return FromNamedDictionary<ReferencePrice>(dictionary);
}

}  // namespace vantor
