#pragma once

#include <map>
#include <string>

#include "data/loot/reference_loot_box.h"
#include "data/records/data_collection.h"

namespace vantor {

// The player's record of a loot box whose openings refill.
class DataLootBox : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceLootBox> Reference() const { return ReferenceAs<ReferenceLootBox>(); }

  // The openings for an ad as last counted, and after adding those that have come back since.
  double CountADS() const { return _countADS; }
  double GetCount();

  // OnPay passes its result on to the callback.
  void SetCallback(PayCallback callback) { _callback = std::move(callback); }
  void OnPay(bool result);
  // Openings so far, by the id of their price.
  const std::map<std::string, int64_t>& Boughts() const { return _boughts; }
  void AddBoughts(const std::string& priceId);
  std::shared_ptr<ReferenceRewardWeight> GetReward() const;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  PayCallback _callback;
  double _countADS = 0;
  std::map<std::string, int64_t> _boughts;
};

// The records of such boxes.
class DataLootBoxes
    : public TypedDataCollection<DataLootBox, ReferenceLootBoxes, ReferenceType::LootBoxes> {
 public:
  using TypedDataCollection::TypedDataCollection;

 protected:
  bool NeedsDefinitions() const override { return true; }
};

}  // namespace vantor
