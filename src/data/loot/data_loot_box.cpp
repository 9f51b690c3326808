/*
 * Refills, spends and saves the openings of a loot box that are paid for with an ad. GetCount adds
 * what the definition's timer has brought back, and OnPay takes one off and counts it under its
 * price.
 */
#include "data/loot/data_loot_box.h"

#include <algorithm>

#include "data/saturating.h"
#include "data/stored.h"

namespace vantor {

double DataLootBox::GetCount() {
  ReferenceLootBox& definition = Require(Reference());
  if (_countADS >= definition.MaxADS()) return _countADS;

  const double periods = definition.Requirement().TimePercent();
  // Nothing comes back before a whole period: with 1 opening counted, 1.4 periods give 2.4, which
  // rounds to 2, while 0.9 leaves both count and timer alone.
  if (periods >= 1) {
    _countADS += periods;
    definition.Requirement().Update();
  }
  _countADS = std::min(RoundEven(_countADS), definition.MaxADS());
  return _countADS;
}

void DataLootBox::OnPay(bool result) {
  if (_callback) _callback(result);
  if (!result) return;
  --_countADS;
  // AddBoughts calls Send, so the decrement has to come before it.
  AddBoughts(Require(Require(Reference()).AdsPrice()).Id());
}

void DataLootBox::AddBoughts(const std::string& priceId) {
  _boughts[priceId] = AddSaturating(_boughts[priceId], 1);
  Send();
}

std::shared_ptr<ReferenceRewardWeight> DataLootBox::GetReward() const {
  return Require(Require(Reference()).Rewards()).GetOne();
}

DictionaryPtr DataLootBox::Serialize() const {
  const auto boughts = MakeDictionary();
  for (const auto& [priceId, count] : _boughts) boughts->Set(priceId, count);

  auto data = Data::Serialize();
  data->Set("count", _countADS);
  data->Set("boughts", boughts);
  return data;
}

void DataLootBox::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _countADS = Stored::Real(data, "count");

  // Cleared first so that a second load does not keep ids from the one before.
  _boughts.clear();
  const auto boughts = Stored::Nested(data, "boughts");
  if (!boughts) return;
  for (const auto& entry : *boughts) _boughts[entry.first] = Stored::Whole(boughts, entry.first);
}

}  // namespace vantor
