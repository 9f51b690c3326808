#pragma once

#include "data/records/data_collection.h"
#include "data/values/reference_values.h"

namespace vantor {

// A saved flag.
class DataBool : public Data {
 public:
  explicit DataBool(std::shared_ptr<IReference> reference);

  std::shared_ptr<ReferenceBool> Reference() const { return ReferenceAs<ReferenceBool>(); }

  bool Value() const { return _value; }
  // Reports no change, while Set always does.
  void SetValue(bool value) { _value = value; }
  using Data::Set;
  void Set(bool value);

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  bool _value = false;
};

// The player's flags.
class DataBools : public TypedDataCollection<DataBool, ReferenceBools, ReferenceType::Bools> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
