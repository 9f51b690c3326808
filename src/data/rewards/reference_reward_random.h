#pragma once

#include "data/rewards/reference_reward_universal.h"

namespace vantor {

// An entry of a draw, whose amount is itself drawn anew each time it is asked for.
class ReferenceRewardRandom : public ReferenceRewardUniversal {
 public:
  using ReferenceRewardUniversal::ReferenceRewardUniversal;

  void Describe(Fields& fields) override;

  // Its weight in the draw.
  float Probability() const { return _probability; }
  void SetProbability(float probability) { _probability = probability; }
  double MinAmount() const { return _minAmount; }
  void SetMinAmount(double amount) { _minAmount = amount; }
  double MaxAmount() const { return _maxAmount; }
  void SetMaxAmount(double amount) { _maxAmount = amount; }
  int64_t Count() const { return _count; }

  double GetAmount(int64_t count = 1) const override;
  std::string GetAmountString() const override;

 private:
  float _probability = 1;
  double _minAmount = 0;
  double _maxAmount = 10;
  int64_t _count = 1;
};

// Rewards of which one is drawn by probability.
class ReferenceRewardsRandom : public ReferenceList<ReferenceRewardRandom, ReferenceType::Prices> {
 public:
  void Describe(Fields& fields) override;
  std::shared_ptr<IReference> CreateItem(const DictionaryPtr& dictionary) const override;

  bool Weight() const { return _weight; }
  // Only draws: the index, or -1 when the draw finds nothing.
  int32_t PaySimple() const;

 private:
  bool _weight = false;
};

// A pack of random rewards.
class ReferenceRewardCard : public ReferencePrice {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferenceRewardsRandom>& Rewards() const { return _rewards; }

 private:
  std::shared_ptr<ReferenceRewardsRandom> _rewards;
  int64_t _count = 1;
};

}  // namespace vantor
