#pragma once

#include <map>
#include <vector>

#include "data/events/parameter_value.h"
#include "data/prices/reference_price_ads.h"
#include "data/rewards/reference_reward_universal.h"

namespace vantor {

// A reward worked out from the figures of a run: a weighted sum times a weighted multiplier.
class ReferenceRewardStats : public ReferenceRewardUniversal {
 public:
  using Stats = std::map<std::string, double>;

  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferencePriceAds>& PriceAds() const { return _priceAds; }
  void AddMultiplyParameter(ParameterValue parameter);
  // Without figures the amount is 0. Clones share them.
  void SetDictionary(std::shared_ptr<const Stats> stats) { _stats = std::move(stats); }

  double GetAmount(int64_t count = 1) const override;
  std::shared_ptr<IPrice> Clone() const override;

 private:
  std::vector<ParameterValue> _additiveParameters;
  std::vector<ParameterValue> _multiplyParameters;
  std::shared_ptr<ReferencePriceAds> _priceAds;
  std::shared_ptr<const Stats> _stats;
};

class ReferenceRewardsStats : public ReferenceList<ReferenceRewardStats, ReferenceType::Prices> {};

}  // namespace vantor
