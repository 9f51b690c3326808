#include "data/loot/reference_loot_box_universal.h"

#include "data/stored.h"

namespace vantor {

void ReferenceLootBoxUniversal::Describe(Fields& fields) {
  ReferenceTimeComplete::Describe(fields);
  fields("rewards", _rewards);
  fields("cost", _cost);
}

DictionaryPtr ReferenceLootBoxUniversal::Serialize() const {
  auto dictionary = ReferenceTimeComplete::Serialize();
  dictionary->Set("rewards", SerializeOrNull(_rewards));
  dictionary->Set("cost", _cost);
  return dictionary;
}

void ReferenceLootBoxUniversal::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceTimeComplete::Deserialize(dictionary);
  _rewards = FromDictionary<ReferenceRewardsRandom>(Stored::Nested(dictionary, "rewards"));
  _cost = Stored::Real(dictionary, "cost");
}

}  // namespace vantor
