/*
 * Works out a reward from a table of figures, which SetDictionary has to supply before GetAmount
 * can give anything but 0.
 */
#include "data/rewards/reference_reward_stats.h"

namespace vantor {

namespace {

using Parameters = std::vector<ParameterValue>;

// A parameter whose key is not in the table adds nothing.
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

void ReferenceRewardStats::AddMultiplyParameter(ParameterValue parameter) {
  _multiplyParameters.push_back(std::move(parameter));
}

// With a figure of 10, an additive weight of 2 and a multiply weight of 0.05, this is 20 * (1 +
// 0.5) = 30. The 1 keeps the sum unchanged when there are no multiply parameters.
double ReferenceRewardStats::GetAmount(int64_t) const {
  if (!_stats) return 0;
  return RoundEven(WeightedSum(_additiveParameters, *_stats) *
                   (1 + WeightedSum(_multiplyParameters, *_stats)));
}

std::shared_ptr<IPrice> ReferenceRewardStats::Clone() const {
  auto clone = CastOrThrow<ReferenceRewardStats>(ReferenceRewardUniversal::Clone());
  // The figures are not a described field, so the pointer is handed over here.
  clone->_stats = _stats;
  return clone;
}

}  // namespace vantor
