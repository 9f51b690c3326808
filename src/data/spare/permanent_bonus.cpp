#include "data/spare/permanent_bonus.h"

#include "data/prices/reference_price.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

using ExtensionsBase::Extract;

void ReferencePermanentBonus::Describe(Fields& fields) {
  ReferenceBonus::Describe(fields);
  fields("place", _place);
  fields("grades", _grades);
}

void ReferencePermanentBonus::AfterLoad() {
  ReferenceBonus::AfterLoad();
  NameGrades();
}

DictionaryPtr ReferencePermanentBonus::Serialize() const {
  DictionaryPtr dictionary = ReferenceBonus::Serialize();
  dictionary->Set("place", static_cast<int64_t>(_place));
  dictionary->Set("grades", SerializeOrNull(_grades));
  return dictionary;
}

void ReferencePermanentBonus::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceBonus::Deserialize(dictionary);
  _place = static_cast<BonusPlace>(Extract<int64_t>(dictionary, "place"));
  DeserializeInto(_grades, Extract<DictionaryPtr>(dictionary, "grades"));
  NameGrades();
}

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
  if (!next || !Require(next->Price()).Pay()) return false;
  ++_grade;
  Send();
  return true;
}

bool DataPermanentBonus::Reward(const IPrice* price, int64_t, bool) {
  _grade += Truncate<int64_t>(Require(price).GetAmount());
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
  _grade = Extract<int64_t>(data, "grade");
}

std::shared_ptr<ReferenceBonusGrade> DataPermanentBonus::GradeAt(int64_t level) const {
  const auto grades = Require(Reference()).Grades()->ItemsByLevel();
  const auto grade = grades.find(level);
  return grade == grades.end() ? nullptr : grade->second;
}

}  // namespace vantor
