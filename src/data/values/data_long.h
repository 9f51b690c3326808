#pragma once

#include "data/records/data_collection.h"
#include "data/values/reference_values.h"

namespace vantor {

// A saved whole number. A new clear version on its definition returns it to the default.
class DataLong : public Data {
 public:
  explicit DataLong(std::shared_ptr<IReference> reference);

  std::shared_ptr<ReferenceLong> Reference() const { return ReferenceAs<ReferenceLong>(); }

  int64_t Value() const { return _value; }
  // Neither limits the value nor reports a change.
  void SetValue(int64_t value) { _value = value; }
  // Includes what is pending.
  double AmountValue() const override;
  double Score() const override { return static_cast<double>(_value); }
  void SetScore(double score) override;
  // The translated description, filled with the value and its limit.
  std::string GetText() const;

  void Set(int64_t value);
  void Set(const ValueList& parameters) override;
  void Increment(int64_t delta, bool validated = true);
  void Reset() override;
  void Clamp();

  // These have the file written without raising OnChangedItem.
  void SetImmediate(int64_t value);
  void IncrementImmediate(int64_t delta);

  bool CheckPay(const IPrice& price, int64_t count) const override;
  bool Pay(const IPrice& price, int64_t count) override;
  bool Reward(const IPrice* price, int64_t count, bool validated) override;
  void ValidateReward() override;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  int64_t _value = 0;
  int64_t _notValidatedReward = 0;
};

// The player's counters.
class DataLongs : public TypedDataCollection<DataLong, ReferenceLongs, ReferenceType::Longs> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
