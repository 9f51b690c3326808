#pragma once

#include <functional>
#include <map>

#include "data/cars/data_color_vantor.h"
#include "data/cars/reference_unit_vantor.h"

namespace vantor {

class DataUnitsVantor;

// Which rarities the garage marks.
using RarityMarks = std::map<int64_t, bool>;

// The player's record of one car: owned or not, its grade, its cards and its paints.
class DataUnitVantor : public DataSelectableObject {
 public:
  explicit DataUnitVantor(std::shared_ptr<IReference> reference);

  Event<DataUnitVantor&> OnLevelUpgraded;
  Event<DataUnitVantor&> OnCardsCountChanged;

  std::shared_ptr<ReferenceUnitVantor> Reference() const {
    return ReferenceAs<ReferenceUnitVantor>();
  }
  int64_t Rare() const;
  // Null once disposed.
  const std::shared_ptr<DataColorsVantor>& Colors() const { return _colors; }

  // Unlocking.
  bool Bought() const { return _bought; }
  void SetBought(bool value);
  bool Buy(IPrice& price);
  // For a payment that was made elsewhere.
  bool OnBuy(bool success);
  int64_t AdsCount() const { return _adsCount; }
  void IncrementAds();
  // Unlocks the car, or adds one card and one point of score to a car that is owned.
  bool Reward(const IPrice* price, int64_t count, bool validated) override;

  // Grades. The level is the current grade's index, and every look-up stays within the list.
  int64_t Level() const { return _level; }
  bool MaxGrade() const;
  std::shared_ptr<ReferenceUnitGradeVantor> GetGrade(int64_t grade) const;
  std::shared_ptr<ReferenceUnitGradeVantor> CurrentGrade() const { return GetGrade(_level); }
  std::shared_ptr<ReferenceUnitGradeVantor> NextGrade() const;
  std::shared_ptr<ReferenceUnitGradeVantor> PreGrade() const;
  // The stats of the current grade, and those of the first.
  std::shared_ptr<vantor::Settings> Settings() const;
  std::shared_ptr<vantor::Settings> GetDataSettings() const override;
  // Reads as the rarity, but writes the level; a negative one locks the car.
  double AmountValue() const override;
  void SetAmountValue(double value) override;

  // Cards.
  int64_t Cards() const { return _cards; }
  // The cards of the current grade and all above it.
  int64_t MaxCardsRequire() const;
  bool CanGetCards() const { return _cards < MaxCardsRequire(); }
  // For progress bars.
  Clamper CardsClamper() const;
  Clamper LevelClamper() const;

  // Whether the next grade's cards and money are there, and whether it can also be had.
  bool LevelUpAvailable() const;
  bool CheckUpgrade() const;
  // Both fail and take nothing at the last grade. The second is free, for after an ad.
  bool LevelUp(const std::function<void()>& callback = {});
  bool LevelUpAds(const std::function<void()>& callback = {});

  // For the developer tools; both also unlock the car.
  void SetMaxGrade();
  void AddCards(int64_t count);

  // The garage's badges, which the collection counts. A warning marks a car that is new.
  bool HasWarning() const { return _hasWarning; }
  void SetHasWarning(bool hasWarning);
  bool IsUpgradable() const { return _isUpgradable; }
  void SetIsUpgradable(bool isUpgradable);
  void RefreshUpgradable() { SetIsUpgradable(CheckUpgrade()); }
  // Marks the rarity of a new car, unless it is the selected one, which is then no longer new.
  void OnWarningsUpdate(RarityMarks& warnings);

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;
  void Dispose() override;

 private:
  Ref<DataUnitsVantor> Garage() const;
  void LoadColors(const DictionaryPtr& saved);
  void SetCards(int64_t cards);
  void ReachLevel(int64_t level, const std::function<void()>& callback);

  bool _hasWarning = false;
  bool _isUpgradable = false;
  int64_t _cards = 0;
  bool _bought;
  int64_t _adsCount = 0;
  int64_t _level = 0;
  std::shared_ptr<DataColorsVantor> _colors;

  Subscription _colorsChanged;
};

}  // namespace vantor
