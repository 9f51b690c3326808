#pragma once

#include <memory>

#include "data/cars/reference_grade.h"
#include "data/records/data.h"
#include "data/spare/reference_bonus.h"

namespace vantor {

enum class BonusPlace { None, Shop, Boosts, InApp, Sale };
VANTOR_ENUM(BonusPlace, None, Shop, Boosts, InApp, Sale);

// An effect that is bought grade by grade and kept.
class ReferencePermanentBonus : public ReferenceBonus {
 public:
  void Describe(Fields& fields) override;
  void AfterLoad() override;

  BonusPlace Place() const { return _place; }
  const std::shared_ptr<ReferenceBonusGrades>& Grades() const { return _grades; }

 private:
  void NameGrades();

  BonusPlace _place = BonusPlace::Shop;
  std::shared_ptr<ReferenceBonusGrades> _grades = std::make_shared<ReferenceBonusGrades>();
};

// The grade that the player has reached of one permanent bonus.
class DataPermanentBonus : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferencePermanentBonus> Reference() const {
    return ReferenceAs<ReferencePermanentBonus>();
  }

  int64_t Grade() const { return _grade; }
  // Null when the definition has no such grade.
  std::shared_ptr<ReferenceBonusGrade> CurrentGrade() const { return GradeAt(_grade); }
  std::shared_ptr<ReferenceBonusGrade> NextGrade() const { return GradeAt(_grade + 1); }

  // 0 without a current grade.
  float GetBonus(SettingName name) const override;
  // False when the next grade cannot be paid or there is none.
  bool Buy();
  bool Reward(const IPrice* price, int64_t count, bool validated) override;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  std::shared_ptr<ReferenceBonusGrade> GradeAt(int64_t level) const;

  int64_t _grade = 0;
};

}  // namespace vantor
