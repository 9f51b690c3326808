/*
 * A bonus that rises grade by grade. The record stores just the grade's number and looks up its
 * price and settings in the definition when they are needed. Buy goes up one grade against
 * payment, while Reward adds its amount without one.
 */
#include "data/spare/permanent_bonus.h"

#include "data/prices/reference_price.h"
#include "data/saturating.h"
#include "data/stored.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePermanentBonus);

void ReferencePermanentBonus::Describe(Fields& fields) {
  ReferenceBonus::Describe(fields);
  fields("place", _place);
  fields("grades", _grades);
}

void ReferencePermanentBonus::AfterLoad() {
  ReferenceBonus::AfterLoad();
  NameGrades();
}

// Grades without texts of their own share keys built from the bonus id: "speed" gives "speed.name"
// and "speed.description".
void ReferencePermanentBonus::NameGrades() {
  for (const auto& grade : Require(_grades).List()) {
    if (grade->NameKey().empty()) grade->SetName(Id() + ".name");
    if (grade->DescriptionKey().empty()) grade->SetDescription(Id() + ".description");
  }
}

float DataPermanentBonus::GetBonus(SettingName name) const {
  const auto grade = CurrentGrade();
  return grade ? Require(grade->Settings()).Get(name)->Current() : 0;
}

bool DataPermanentBonus::Buy() {
  const auto next = NextGrade();
  // Payment comes last in the test, so nothing is charged when there is no next grade, and a
  // failed payment leaves the grade as it was.
  if (!next || !Require(next->Price()).Pay()) return false;
  ++_grade;
  Send();
  return true;
}

bool DataPermanentBonus::Reward(const IPrice* price, int64_t, bool) {
  // The fraction is dropped before adding: an amount of 2.7 raises the grade by 2.
  _grade = AddSaturating(_grade, Truncate<int64_t>(Require(price).GetAmount()));
  Send();
  return true;
}

DictionaryPtr DataPermanentBonus::Serialize() const {
  DictionaryPtr data = Data::Serialize();
  data->Set("grade", _grade);
  return data;
}

void DataPermanentBonus::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _grade = Stored::Whole(data, "grade");
}

// A new record's grade 0 finds an entry only if the definition lists a level 0.
std::shared_ptr<ReferenceBonusGrade> DataPermanentBonus::GradeAt(int64_t level) const {
  const auto grades = Require(Require(Reference()).Grades()).ItemsByLevel();
  const auto grade = grades.find(level);
  return grade == grades.end() ? nullptr : grade->second;
}

}  // namespace vantor
