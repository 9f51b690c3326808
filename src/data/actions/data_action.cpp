/*
 * Saves and restores the reward summary under the key "reward", after the base record's own part.
 */
#include "data/actions/data_action.h"

#include "data/stored.h"

namespace vantor {

DictionaryPtr DataAction::Serialize() const {
  auto data = Data::Serialize();
  data->Set("reward", _rewardSummary);
  return data;
}

void DataAction::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _rewardSummary = Stored::Whole(data, "reward");
}

}  // namespace vantor
