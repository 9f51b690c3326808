/*
 * Changes and stores a feature's two flags, and opens counter-driven features. After Subscribe,
 * each counter change runs OnChangedLong, which does nothing more once the feature has been shown.
 */
#include "data/features/data_feature.h"

#include "data/stored.h"
#include "data/values/data_long.h"

namespace vantor {

void DataFeature::SetShow() {
  _show = true;
  Send();
}

bool DataFeature::Reward(const IPrice*, int64_t, bool) {
  MakeAvailable();
  Send();
  return true;
}

DictionaryPtr DataFeature::Serialize() const {
  auto data = Data::Serialize();
  data->Set("show", _show);
  data->Set("available", _available);
  return data;
}

void DataFeature::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _show = Stored::Flag(data, "show");
  _available = Stored::Flag(data, "available");
}

bool DataFeatureLong::Opened() const { return Require(Counter()).Value() >= Reference()->Target(); }

void DataFeatureLong::Subscribe() {
  _counterChanged = Require(Counter()).OnChangedItem.Add(this, &DataFeatureLong::OnChangedLong);
  // Called once directly, since a counter already at its target might not change again.
  OnChangedLong();
}

void DataFeatureLong::OnChangedLong() {
  if (Show()) return;
  // The flag stays set if the counter later drops below the target, while Opened follows the
  // counter.
  if (Opened()) MakeAvailable();
  Send();
}

std::shared_ptr<DataLong> DataFeatureLong::Counter() const {
  return DataLinks::records->GetData<DataLong>(Require(Reference()).DataLong());
}

}  // namespace vantor
