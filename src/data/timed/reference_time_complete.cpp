#include "data/timed/reference_time_complete.h"

#include <algorithm>

#include "data/currencies.h"
#include "data/stored.h"
#include "data/values/data_resource.h"

namespace vantor {

namespace {

constexpr int64_t kSecondsInMinute = 60;

}  // namespace

ReferenceTimeComplete::ReferenceTimeComplete()
    : _price(std::make_shared<ReferencePriceResource>()),
      _priceKeys(std::make_shared<ReferencePriceResource>(ReferenceType::Longs, kKeysId, 0)),
      _priceTime(std::make_shared<ReferencePriceTime>()) {}

void ReferenceTimeComplete::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("price", _price);
  fields("priceKeys", _priceKeys);
  fields("priceTime", _priceTime);
  fields("speedUpCount", _speedUpCount);
  fields("speedUpPercentage", _speedUpPercentage);
  fields("minSpeedUpTime", _minSpeedUpTime);
  fields("showOnReward", _showOnReward);
}

DictionaryPtr ReferenceTimeComplete::Serialize() const {
  const ReferencePriceTime& priceTime = Require(_priceTime);
  auto dictionary = Reference::Serialize();
  dictionary->Set("priceTime", priceTime.Serialize());
  dictionary->Set("speedUpCount", _speedUpCount);
  dictionary->Set("speedUpPercentage", _speedUpPercentage);
  dictionary->Set("minSpeedUpTime", _minSpeedUpTime);
  dictionary->Set("minPrice", priceTime.MinAmount());
  dictionary->Set("maxPrice", priceTime.MaxAmount());
  dictionary->Set("time", priceTime.Seconds() / kSecondsInMinute);
  dictionary->Set("price", SerializeOrNull(_price));
  return dictionary;
}

void ReferenceTimeComplete::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _speedUpCount = Stored::Whole(dictionary, "speedUpCount");
  _speedUpPercentage = Stored::Real(dictionary, "speedUpPercentage");
  _minSpeedUpTime = Stored::Real(dictionary, "minSpeedUpTime");

  DeserializeInto(_priceTime, Stored::Nested(dictionary, "priceTime"));
  _priceTime->SetResourceId("resources.hard");
  _priceTime->SetMinAmount(Stored::Real(dictionary, "minPrice"));
  _priceTime->SetMaxAmount(Stored::Real(dictionary, "maxPrice"));
  _priceTime->SetSeconds(Stored::Whole(dictionary, "time") * kSecondsInMinute);

  DeserializeInto(_price, Stored::Nested(dictionary, "price"));
  if (_price->ResourceId().empty()) _price->SetResourceId("resources.soft");
  if (_price->Category().empty()) _price->SetCategory("shop_others");
}

double ReferenceTimeComplete::SpeedUpTime() const {
  return std::max(_minSpeedUpTime, _speedUpPercentage * static_cast<double>(Timer().Seconds()));
}

double ReferenceTimeComplete::GetTime() const {
  const auto start = Timer().DataResource();
  return start ? start->Value() : 0;
}

void ReferenceTimeComplete::DownTime() { MoveStartBack(SpeedUpTime()); }

void ReferenceTimeComplete::FullDownTime() { MoveStartBack(Timer().Left()); }

void ReferenceTimeComplete::MoveStartBack(double seconds) {
  if (const auto start = Timer().DataResource()) start->Increment(-seconds);
}

}  // namespace vantor
