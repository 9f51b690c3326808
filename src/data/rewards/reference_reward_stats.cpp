#include "data/rewards/reference_reward_stats.h"

#include "data/stored.h"

namespace vantor {

namespace {

using Parameters = std::vector<ParameterValue>;

Value SerializeParameters(const Parameters& parameters) {
  ValueList list;
  for (const ParameterValue& parameter : parameters) list.emplace_back(parameter.Serialize());
  return Value::List(std::move(list));
}

Parameters ReadParameters(const DictionaryPtr& dictionary, std::string_view key) {
  const auto entries = Stored::NestedList(dictionary, key);
  return Parameters(entries.begin(), entries.end());
}

double WeightedSum(const Parameters& parameters, const ReferenceRewardStats::Stats& stats) {
  double sum = 0;
  for (const ParameterValue& parameter : parameters) {
    const auto stat = stats.find(parameter.Key());
    if (stat != stats.end()) sum += stat->second * parameter.Value();
  }
  return sum;
}

}  // namespace

VANTOR_CONTENT_TYPE(ReferenceRewardStats);

void ReferenceRewardStats::Describe(Fields& fields) {
  ReferenceRewardUniversal::Describe(fields);
  fields("additiveParameters", _additiveParameters);
  fields("multiplyParameters", _multiplyParameters);
  fields("priceAds", _priceAds);
}

DictionaryPtr ReferenceRewardStats::Serialize() const {
  auto dictionary = ReferenceRewardUniversal::Serialize();
  dictionary->Set("priceAds", SerializeOrNull(_priceAds));
  dictionary->Set("additiveParameters", SerializeParameters(_additiveParameters));
  dictionary->Set("multiplyParameters", SerializeParameters(_multiplyParameters));
  return dictionary;
}

void ReferenceRewardStats::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceRewardUniversal::Deserialize(dictionary);
  _priceAds = FromDictionary<ReferencePriceAds>(Stored::Nested(dictionary, "priceAds"));
  _additiveParameters = ReadParameters(dictionary, "additiveParameters");
  _multiplyParameters = ReadParameters(dictionary, "multiplyParameters");
}

void ReferenceRewardStats::AddMultiplyParameter(ParameterValue parameter) {
  _multiplyParameters.push_back(std::move(parameter));
}

double ReferenceRewardStats::GetAmount(int64_t) const {
  if (!_stats) return 0;
  return RoundEven(WeightedSum(_additiveParameters, *_stats) *
                   (1 + WeightedSum(_multiplyParameters, *_stats)));
}

std::shared_ptr<IPrice> ReferenceRewardStats::Clone() const {
  auto clone = FromDictionary<ReferenceRewardStats>(Serialize());
  clone->_stats = _stats;
  return clone;
}

}  // namespace vantor
