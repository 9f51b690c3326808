#pragma once

#include <map>
#include <string>

#include "data/cars/data_unit_vantor.h"

namespace vantor {

// All of the player's cars and the one that is selected.
class DataUnitsVantor
    : public TypedSelectableObjects<DataUnitVantor, ReferenceUnitsVantor, ReferenceType::Units> {
 public:
  using TypedSelectableObjects::TypedSelectableObjects;

  // Raised when the first car gets that badge and when the last loses it.
  Event<bool> OnWarningOnUnit;
  Event<bool> OnUpgradeAvailable;
  // Any car's OnLevelUpgraded.
  Event<DataUnitVantor&> OnUnitLevelUpgraded;

  bool HasWarnings() const { return _warningsCount > 0; }
  bool HasUpgradable() const { return _upgradableCarsCount > 0; }
  void AddOrRemoveWarning(bool add);
  void AddOrRemoveUpgradable(bool add);

  int64_t BoughtUnitsCount() const;
  bool HaveAllUnitsReachedMaxGrade() const;
  // Whether any listed car still has use for cards.
  bool HasPrice() const;
  // Whether any locked car is for sale.
  bool ReadyToBuy() const;

  // The price of the next car of each rarity, and the lowest of those.
  std::map<int64_t, std::shared_ptr<ReferencePriceResource>> PriceByRare() const;
  std::shared_ptr<ReferencePriceResource> MostChip() const;

  // By the last segment of the template path.
  std::map<std::string, std::shared_ptr<DataUnitVantor>> UnitsByModel() const;
  std::shared_ptr<DataUnitVantor> GetByModel(const std::string& model) const;

  void AddUnitsCards(int64_t count);

 private:
  int32_t _upgradableCarsCount = 0;
  int32_t _warningsCount = 0;
};

}  // namespace vantor
