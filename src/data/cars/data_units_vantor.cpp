/*
 * Answers questions about the whole set of cars by scanning the records on each call, so nothing
 * derived has to be kept in step when a car changes. The two badge counts are the exception: they
 * live between calls and change only through the AddOrRemove methods, which raise an event when a
 * badge first appears or finally goes. Prices run from the sorted records through PriceByRare to
 * MostChip.
 */
#include "data/cars/data_units_vantor.h"

#include <algorithm>

namespace vantor {

namespace {

using Car = std::shared_ptr<DataUnitVantor>;

bool IsForSale(const Car& car) {
  return !car->Bought() && car->Reference()->Page() == PageUnlock::Buy;
}

void CountBadge(int32_t& count, bool add, const Event<bool>& onAnyChanged) {
  const bool hadAny = count > 0;
  count += add ? 1 : -1;
  // Going from 0 to 1 raises true, from 1 to 2 nothing, and from 1 to 0 false. The count is not
  // clamped, so each removal must match an earlier add.
  if (hadAny != (count > 0)) onAnyChanged.Raise(add);
}

}  // namespace

void DataUnitsVantor::AddOrRemoveWarning(bool add) {
  CountBadge(_warningsCount, add, OnWarningOnUnit);
}

void DataUnitsVantor::AddOrRemoveUpgradable(bool add) {
  CountBadge(_upgradableCarsCount, add, OnUpgradeAvailable);
}

int64_t DataUnitsVantor::BoughtUnitsCount() const {
  return std::ranges::count_if(Records(), &DataUnitVantor::Bought);
}

bool DataUnitsVantor::HaveAllUnitsReachedMaxGrade() const {
  // True for an empty list as well.
  return std::ranges::all_of(Records(), &DataUnitVantor::MaxGrade);
}

bool DataUnitsVantor::HasPrice() const {
  return std::ranges::any_of(Records(), [](const Car& car) {
    return car->Reference()->Draw() && !car->MaxGrade() && car->CanGetCards();
  });
}

bool DataUnitsVantor::ReadyToBuy() const { return std::ranges::any_of(Records(), IsForSale); }

std::map<int64_t, std::shared_ptr<ReferencePriceResource>> DataUnitsVantor::PriceByRare() const {
  std::map<int64_t, std::vector<Car>> carsByRare;
  for (const Car& car : RecordsSorted()) carsByRare[car->Rare()].push_back(car);

  std::map<int64_t, std::shared_ptr<ReferencePriceResource>> prices;
  for (const auto& [rare, cars] : carsByRare) {
    const size_t forSale = std::ranges::count_if(cars, IsForSale);
    // With five cars of which two are for sale the index is 3, the first one for sale provided
    // those sort last. With none for sale the rarity shows its first car's price.
    prices[rare] = cars[forSale == 0 ? 0 : cars.size() - forSale]->Reference()->Price();
  }
  return prices;
}

std::shared_ptr<ReferencePriceResource> DataUnitsVantor::MostChip() const {
  std::shared_ptr<ReferencePriceResource> cheapest;
  for (const auto& [rare, price] : PriceByRare()) {
    // Cars without a price are skipped, and on a tie the lower rarity stays.
    if (price && (!cheapest || price->GetAmount() < cheapest->GetAmount())) cheapest = price;
  }
  return cheapest;
}

std::map<std::string, Car> DataUnitsVantor::UnitsByModel() const {
  std::map<std::string, Car> byModel;
  for (const Car& car : Records()) {
    const std::string path = car->Reference()->TemplatePath();
    // "a/b" gives "b"; without a slash, rfind's npos plus 1 wraps to 0 and the whole path is the
    // key.
    byModel[path.substr(path.rfind('/') + 1)] = car;
  }
  return byModel;
}

// The index operator works on a temporary map, so an unknown model gives null and leaves no entry
// behind.
Car DataUnitsVantor::GetByModel(const std::string& model) const { return UnitsByModel()[model]; }

void DataUnitsVantor::AddUnitsCards(int64_t count) {
  for (const Car& car : Records()) car->AddCards(count);
}

}  // namespace vantor
