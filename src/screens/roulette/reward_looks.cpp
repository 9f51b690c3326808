/*
 * Looks up a reward's car by the reward's resource and tells VIP cars by their rarity.
 */
#include "screens/roulette/reward_looks.h"

#include "data/cars/data_unit_vantor.h"
#include "data/prices/price.h"

namespace vantor {

namespace {

// Inclusive: rarity 3 is VIP, 2 is not.
constexpr int64_t kFirstVIPRarity = 3;

}  // namespace

std::shared_ptr<DataUnitVantor> RewardedCar(const IPayer& records, const IPrice& reward) {
  if (reward.ResourceType() != ReferenceType::Units) return nullptr;
  return records.GetData<DataUnitVantor>(reward.Resource());
}

bool IsVIPCar(const DataUnitVantor& car) { return car.Rare() >= kFirstVIPRarity; }

}  // namespace vantor
