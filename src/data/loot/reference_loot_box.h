#pragma once

#include "data/prices/reference_price_ads.h"
#include "data/rewards/reference_reward_weight.h"

namespace vantor {

// A simpler loot box, whose openings for an ad refill over time. The game's tables hold none.
class ReferenceLootBox : public Reference {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferencePrice>& Price() const { return _price; }
  const std::shared_ptr<ReferencePriceAds>& AdsPrice() const { return _adsPrice; }
  const std::shared_ptr<ReferenceRewardsWeight>& Rewards() const { return _rewards; }
  // The time that one opening takes to come back.
  RequirementTimeResource& Requirement() { return _resourceTimer; }
  double MaxADS() const { return _maxADS; }
  bool Instant() const { return _instant; }

 private:
  std::shared_ptr<ReferencePrice> _price;
  std::shared_ptr<ReferencePriceAds> _adsPrice;
  std::shared_ptr<ReferenceRewardsWeight> _rewards;
  RequirementTimeResource _resourceTimer;
  double _maxADS = 3;
  bool _instant = true;
};

class ReferenceLootBoxes : public FixedReferenceList<ReferenceLootBox, ReferenceType::LootBoxes> {};

}  // namespace vantor
