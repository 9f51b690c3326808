/*
 * Moves granted boxes from pending to held to used, and runs the roulette that opens them.
 * GetRewards builds the reel and stores the winner's slot in _rewardIndex; Buy refuses to charge
 * while that slot is -1, then hands it out. FillList may move the slot afterwards, going by the
 * openings that OnBuy has counted in _got. A load clears the slot, so a new reel must be built
 * before the next Buy.
 */
#include "data/loot/data_loot_box_universal.h"

#include <algorithm>
#include <cmath>

#include "data/cars/data_unit_vantor.h"
#include "data/saturating.h"
#include "data/stored.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/service_extensions.h"

namespace vantor {

namespace {

// The menu is out of reach until every held box is open, so a damaged save must not hold too many.
constexpr int32_t kMostSavedBoxes = 10;

using Reel = DataLootBoxUniversal::Reel;
using RewardPtr = std::shared_ptr<ReferenceRewardRandom>;

// Saves are written and read under this exact spelling; changing it would leave the pending count
// of existing saves unread.
constexpr std::string_view kRewardedCountKey = "rewared_loot_box_count";

// The reel is padded to this length, and the winner then goes into one of these slots.
constexpr size_t kReelLength = 40;
// With 40 rewards padded and the winner added, the reel has 41 slots: slot 24 leaves 24 rewards
// before the winner, and slot 35 still leaves 5 after it.
constexpr int32_t kFirstWinnerSlot = 24;
constexpr int32_t kLastWinnerSlot = 35;

// Taken off the weight of a car that has had a card already, which favours the others.
constexpr float kRepeatPenalty = 50;
constexpr double kAdOpeningsPerBox = 2;

// Null for a reward of anything but a car.
std::shared_ptr<DataUnitVantor> CarOf(const ReferenceRewardRandom& reward) {
  if (reward.ResourceType() != ReferenceType::Units) return nullptr;
  return DataLinks::records->GetData<DataUnitVantor>(reward.Resource());
}

RewardPtr CopyOf(const ReferenceRewardRandom& reward) {
  return CastOrThrow<ReferenceRewardRandom>(reward.Clone());
}

// GetRewards starts from an empty reel, so its first insertion asks for Range(0, 0) and relies on
// getting 0.
int32_t RandomIndex(const Reel& reel) {
  return Random::Global().Range(0, static_cast<int32_t>(reel.size()));
}

void InsertAtRandom(Reel& reel, RewardPtr reward) {
  reel.insert(reel.begin() + RandomIndex(reel), std::move(reward));
}

}  // namespace

// Without a price this grants one box. An amount of 2.7 adds 2 pending boxes, while the listeners
// of OnRewarded are given 2.7.
bool DataLootBoxUniversal::Reward(const IPrice* price, int64_t count, bool) {
  const double amount = price ? price->GetAmount(count) : 1;
  _hasNew = true;
  _rewardedCount = AddSaturating(_rewardedCount, Truncate(amount));
  Send();
  OnRewarded.Raise(*this, amount);
  return true;
}

void DataLootBoxUniversal::ApplyReward() {
  if (!HasReward()) {
    // The exception only supplies the text of the log entry; it is not thrown.
    return Log::Error(LootBoxException(Format("Can not apply reward {0}", _rewardedCount)).what());
  }
  // Emptying the pending count in the same step keeps a second call from adding the same boxes: 1
  // held and 2 pending become 3 and 0.
  _amount += std::exchange(_rewardedCount, 0);
  Send();
}

void DataLootBoxUniversal::OnComplete() {
  if (_amount > 0) --_amount;
  Send();
}

// Unlike the car's own MaxCardsRequire, this counts the current grade's cards as spent.
bool DataLootBoxUniversal::IsNextGradeAvailable(const DataUnitVantor& car) {
  const auto definition = car.Reference();
  // With 100 cards in all and grades of 10, 20 and 30, a car at level 1 has 100 - 10 - 20 = 70
  // left, so 69 cards still pass and 70 do not. At level 0, and from GradeCount up, nothing is
  // taken off.
  int64_t remaining = definition->Cards();
  if (car.Level() > 0 && car.Level() < definition->GradeCount()) {
    for (int64_t level = 0; level <= car.Level(); ++level)
      remaining -= car.GetGrade(level)->Cards();
  }
  return car.Cards() < remaining;
}

// Counts entries of the list, so a car that is listed twice counts twice.
int32_t DataLootBoxUniversal::GetRewardsCount() const {
  return static_cast<int32_t>(std::ranges::count_if(ListedRewards(), [](const RewardPtr& reward) {
    const auto car = CarOf(*reward);
    return car && IsNextGradeAvailable(*car);
  }));
}

Reel DataLootBoxUniversal::GetRewards() {
  Reel reel;
  for (const RewardPtr& listed : ListedRewards()) {
    if (RewardPtr candidate = GetCar(listed)) InsertAtRandom(reel, std::move(candidate));
  }

  _rewardsResult = std::make_shared<ReferenceRewardsRandom>();
  _rewardsResult->SetList(reel);
  // Cleared before the early return, so that an empty reel leaves no old winner for Buy to charge
  // for.
  _rewardIndex = -1;
  if (reel.empty()) return reel;

  // The index refers to the candidates as they stand here, so the draw must come before the erase
  // and the padding. A negative result falls back on a random candidate, whatever its weight.
  int32_t drawn = _rewardsResult->PaySimple();
  if (drawn < 0) drawn = RandomIndex(reel);
  const RewardPtr winner = reel[drawn];

  // Taking the winner out keeps the padding from repeating it. A sole candidate stays in, since
  // the padding needs something to pick from.
  if (reel.size() > 1) reel.erase(reel.begin() + drawn);
  while (reel.size() < kReelLength) reel.push_back(ServiceExtensions::RandomElement(reel));

  _rewardIndex = Random::Global().Range(kFirstWinnerSlot, kLastWinnerSlot + 1);
  reel.insert(reel.begin() + _rewardIndex, winner);
  return reel;
}

int32_t DataLootBoxUniversal::Buy(PriceBase priceBase) {
  if (_rewardIndex < 0 || !PayForOpening(priceBase)) return -1;

  // An ad opening uses up one offer. Money, Keys and Purchase set the offers back to 2 rather than
  // adding 2, and None leaves them as they are.
  if (priceBase == PriceBase::ADS) {
    --_forADS;
  } else if (priceBase != PriceBase::None) {
    _forADS = kAdOpeningsPerBox;
  }
  return OnBuy(priceBase);
}

int32_t DataLootBoxUniversal::OnBuy(PriceBase) {
  ++_got;
  Send();
  return _rewardIndex;
}

RewardPtr DataLootBoxUniversal::GetCar(const RewardPtr& reward) {
  const auto car = reward ? CarOf(*reward) : nullptr;
  if (!car || !IsNextGradeAvailable(*car)) return nullptr;

  // The changes go to a copy, so the definition's list keeps its own texts and weights. A listed
  // weight of 120 becomes 70 for a car with a score.
  RewardPtr candidate = CopyOf(*reward);
  SetRewardText(*candidate, std::max<int64_t>(car->Rare(), 0));
  if (car->Score() > 0) candidate->SetProbability(reward->Probability() - kRepeatPenalty);
  return candidate;
}

void DataLootBoxUniversal::SetRewardText(ReferenceRewardRandom& reward, int64_t rarity) {
  reward.SetTextRight("label_legendary_" + std::to_string(rarity));
  reward.SetTextLeft(Require(CarOf(reward)).Score() > 0 ? "" : "label_new");
}

// A car that cannot take cards is left out of the reel without notice. Other rewards go in
// unfiltered, copied first so that the new icon does not reach the original.
void DataLootBoxUniversal::Reward(const RewardPtr& reward, Reel& reel) {
  if (Require(reward).ResourceType() == ReferenceType::Units) {
    if (RewardPtr candidate = GetCar(reward)) InsertAtRandom(reel, std::move(candidate));
    return;
  }

  RewardPtr copy = CopyOf(*reward);
  copy->SetIcon("UI/Icons/Res/rewardedCoin");
  InsertAtRandom(reel, std::move(copy));
}

RewardPtr DataLootBoxUniversal::FillList(const Reel& reel, const Reel& list, RewardPtr target,
                                         int32_t divider) {
  // With a divider of 5 this goes on when _got is 5 or 10, and also at 0, before any opening.
  if (list.empty() || std::fmod(_got, divider) != 0) return target;

  target = ServiceExtensions::RandomElement(list);
  // The search compares pointers, so the list must share its objects with the reel. An equal copy
  // is not found, and the slot becomes -1.
  const auto slot = std::ranges::find(reel, target);
  _rewardIndex = slot == reel.end() ? -1 : static_cast<int32_t>(slot - reel.begin());
  return target;
}

DictionaryPtr DataLootBoxUniversal::Serialize() const {
  auto data = DataTimeComplete::Serialize();
  data->Set("amount", _amount);
  data->Set("got", _got);
  data->Set(kRewardedCountKey, _rewardedCount);
  return data;
}

void DataLootBoxUniversal::Deserialize(const DictionaryPtr& data) {
  DataTimeComplete::Deserialize(data);
  // Held and pending boxes are capped separately: a save with 50 and 3 loads as 10 and 3.
  _amount = std::min<double>(Stored::Real(data, "amount"), kMostSavedBoxes);
  _got = Stored::Real(data, "got");
  _rewardedCount = std::min(Stored::Count(data, kRewardedCountKey), kMostSavedBoxes);
  _rewardIndex = -1;
}

// Gives an empty list when the definition or its rewards are absent, so the loops over it need no
// check.
Reel DataLootBoxUniversal::ListedRewards() const {
  const auto definition = Reference();
  return definition && definition->Rewards() ? definition->Rewards()->List() : Reel();
}

// Only Money and Keys are charged here; the other ways pass without taking anything.
bool DataLootBoxUniversal::PayForOpening(PriceBase priceBase) {
  const ReferenceLootBoxUniversal& definition = Require(Reference());
  if (priceBase == PriceBase::Money) return Require(definition.Price()).Pay();
  if (priceBase == PriceBase::Keys) return Require(definition.PriceKeys()).Pay();
  return true;
}

}  // namespace vantor
