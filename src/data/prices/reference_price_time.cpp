#include "data/prices/reference_price_time.h"

#include <algorithm>
#include <cmath>

#include "data/stored.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePriceTime);

void ReferencePriceTime::Describe(Fields& fields) {
  ReferencePriceResource::Describe(fields);
  fields("minAmount", _minAmount);
  fields("maxAmount", _maxAmount);
  fields("requirementTime", _requirementTime);
}

DictionaryPtr ReferencePriceTime::Serialize() const {
  auto dictionary = ReferencePriceResource::Serialize();
  dictionary->Set("minAmount", _minAmount);
  dictionary->Set("maxAmount", _maxAmount);
  dictionary->Set("requirementTime", _requirementTime.Serialize());
  return dictionary;
}

void ReferencePriceTime::Deserialize(const DictionaryPtr& dictionary) {
  ReferencePriceResource::Deserialize(dictionary);
  _minAmount = Stored::Real(dictionary, "minAmount");
  _maxAmount = Stored::Real(dictionary, "maxAmount");
  _requirementTime.Deserialize(Stored::Nested(dictionary, "requirementTime"));
}

double ReferencePriceTime::GetAmount(int64_t) const {
  const double amount =
      _minAmount + (1 - _requirementTime.TimePercent()) * (_maxAmount - _minAmount);
  return std::max(0.0f, std::ceil(static_cast<float>(amount)));
}

}  // namespace vantor
