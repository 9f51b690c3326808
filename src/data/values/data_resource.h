#pragma once

#include "data/records/data_collection.h"
#include "data/values/reference_resource.h"

namespace vantor {

// The player's amount of one resource.
class DataResource : public Data {
 public:
  explicit DataResource(std::shared_ptr<IReference> reference);

  std::shared_ptr<ReferenceResource> Reference() const { return ReferenceAs<ReferenceResource>(); }
  ReferenceType Type() const override { return ReferenceType::Resources; }
  bool SaveRefType() const override { return false; }

  // What can be spent, and what that was before the last Set or validated Increment.
  double Value() const { return _value; }
  double PrevValue() const { return _prevValue; }
  // Includes what is pending.
  double AmountValue() const override { return _value + _notValidatedReward; }

  // Reports a change only when the value differs. A change to a value that is not finite is
  // refused, and the resource keeps what it had.
  void Set(double value);
  void Set(const ValueList& parameters) override;
  void Increment(double delta, bool validated = true);
  // Adds what the source last gained.
  void IncrementFromSource(const DataResource& source);

  bool CheckPay(const IPrice& price, int64_t count) const override;
  bool Pay(const IPrice& price, int64_t count) override;
  bool Reward(const IPrice* price, int64_t count, bool validated) override;
  void ValidateReward() override;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  double _prevValue = 0;
  double _value = 0;
  double _notValidatedReward = 0;
};

// The player's resources.
class DataResources
    : public TypedDataCollection<DataResource, ReferenceResources, ReferenceType::Resources> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
