#pragma once

#include <vector>

#include "data/loot/price_base.h"
#include "data/loot/reference_loot_box_universal.h"
#include "data/records/data_collection.h"
#include "data/timed/data_time_complete.h"

namespace vantor {

class DataUnitVantor;

class LootBoxException : public Exception {
 public:
  using Exception::Exception;
};

// The player's loot boxes and their roulette. To open one: GetRewards, then Buy, then pay the
// reward that stands at the slot which Buy gave.
class DataLootBoxUniversal : public DataTimeComplete {
 public:
  using Reel = std::vector<std::shared_ptr<ReferenceRewardRandom>>;

  using DataTimeComplete::DataTimeComplete;

  // Boxes were granted, and how many.
  Event<DataLootBoxUniversal&, double> OnRewarded;

  std::shared_ptr<ReferenceLootBoxUniversal> Reference() const {
    return ReferenceAs<ReferenceLootBoxUniversal>();
  }

  // Boxes are first granted (Reward), then moved to those held (ApplyReward), then used one at a
  // time (OnComplete).
  bool Reward(const IPrice* price, int64_t count, bool validated) override;
  bool HasReward() const { return _rewardedCount > 0; }
  bool HasNew() const { return _hasNew; }
  void SetHasNew(bool hasNew) { _hasNew = hasNew; }
  void ApplyReward();
  double Amount() const { return _amount; }
  void OnComplete();

  // Whether a car can still take cards, and how many of the box's cars can.
  static bool IsNextGradeAvailable(const DataUnitVantor& car);
  int32_t GetRewardsCount() const;
  bool IsNewCarAvailable() const { return GetRewardsCount() > 0; }

  // Builds a new reel and draws its winner. Empty when no car can take cards.
  Reel GetRewards();
  // The last reel's candidates, null before the first, and its winner's slot or -1.
  const std::shared_ptr<ReferenceRewardsRandom>& RewardsResult() const { return _rewardsResult; }
  int32_t RewardIndex() const { return _rewardIndex; }

  // Pays for one opening and gives the winner's slot. Gives -1 and changes nothing when there is no
  // winner or the payment fails.
  int32_t Buy(PriceBase priceBase);
  // Counts an opening that was paid for elsewhere.
  int32_t OnBuy(PriceBase priceBase);
  double Got() const { return _got; }

  // The further openings that are on offer for an ad.
  double ForADS() const { return _forADS; }
  void SetForADSCount(double count) { _forADS = count; }
  void DecrementForADSCount(double count) { _forADS -= count; }

  // A captioned copy of a car reward for the reel; null when its car cannot take cards.
  static std::shared_ptr<ReferenceRewardRandom> GetCar(
      const std::shared_ptr<ReferenceRewardRandom>& reward);
  static void SetRewardText(ReferenceRewardRandom& reward, int64_t rarity);
  // Puts a copy of any reward somewhere on a reel.
  static void Reward(const std::shared_ptr<ReferenceRewardRandom>& reward, Reel& reel);
  // At every divider-th opening, makes one of the list the winner and gives it; else the target.
  std::shared_ptr<ReferenceRewardRandom> FillList(const Reel& reel, const Reel& list,
                                                  std::shared_ptr<ReferenceRewardRandom> target,
                                                  int32_t divider);

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  Reel ListedRewards() const;
  bool PayForOpening(PriceBase priceBase);

  int32_t _rewardIndex = -1;
  int32_t _rewardedCount = 0;
  double _amount = 0;
  std::shared_ptr<ReferenceRewardsRandom> _rewardsResult;
  bool _hasNew = false;
  double _forADS = 0;
  double _got = 0;
};

// The player's loot-box records.
class DataLootBoxesUniversal
    : public TypedDataCollection<DataLootBoxUniversal, ReferenceLootBoxesUniversal,
                                 ReferenceType::LootBoxes> {
 public:
  using TypedDataCollection::TypedDataCollection;

 protected:
  bool NeedsDefinitions() const override { return true; }
};

}  // namespace vantor
