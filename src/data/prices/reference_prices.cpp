#include "data/prices/reference_prices.h"

#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_resource.h"
#include "data/rewards/reference_reward_resource.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/stored.h"

namespace vantor {

std::shared_ptr<IReference> ReferencePrices::CreateItem(const DictionaryPtr& dictionary) const {
  const std::string kind = Stored::Text(dictionary, "priceType");
  if (kind == ReferencePriceResource::kPriceType) {
    return FromDictionary<ReferencePriceResource>(dictionary);
  }
  if (kind == ReferencePriceAds::kPriceType) return FromDictionary<ReferencePriceAds>(dictionary);
  if (kind == ReferenceRewardResource::kPriceType) {
    return FromDictionary<ReferenceRewardResource>(dictionary);
  }
  if (kind == ReferenceRewardUniversal::kPriceType) {
    return FromDictionary<ReferenceRewardUniversal>(dictionary);
  }
  return nullptr;
}

}  // namespace vantor
