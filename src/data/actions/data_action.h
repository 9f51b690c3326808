/*
 * Extends the base record of an ad action with a saved reward number and an event for its
 * completion. The collection ties these records to their list of definitions.
 */
#pragma once

#include "data/actions/reference_action.h"
#include "data/records/data_collection.h"

namespace vantor {

// The player's record of an ad action.
class DataAction : public Data {
 public:
  using Data::Data;

  Event<DataAction&> OnFinal;
  // Raises this object's event with the record passed in, which need not be this one.
  void Finalized(DataAction& record) { OnFinal.Raise(record); }

  std::shared_ptr<ReferenceActionADS> Reference() const {
    return ReferenceAs<ReferenceActionADS>();
  }

  int64_t RewardSummary() const { return _rewardSummary; }
  // Reports no change.
  void SetRewardSummary(int64_t summary) { _rewardSummary = summary; }

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  int64_t _rewardSummary = 0;
};

// The player's ad actions.
class DataActions
    : public TypedDataCollection<DataAction, ReferenceActionsADS, ReferenceType::Actions> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
