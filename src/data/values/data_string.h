#pragma once

#include <string>

#include "data/records/data_collection.h"
#include "data/values/reference_values.h"

namespace vantor {

// A saved text. The default "Player" is made distinct with a time stamp.
class DataString : public Data {
 public:
  explicit DataString(std::shared_ptr<IReference> reference);

  std::shared_ptr<ReferenceString> Reference() const { return ReferenceAs<ReferenceString>(); }

  const std::string& Value() const { return _value; }
  // Reports no change, while Set always does.
  void SetValue(std::string value) { _value = std::move(value); }
  using Data::Set;
  void Set(std::string value);

  std::string AmountString() const override { return _value; }
  // Empty, or the definition's default.
  bool IsDefault() const;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  std::string _value;
};

// The player's texts.
class DataStrings
    : public TypedDataCollection<DataString, ReferenceStrings, ReferenceType::Strings> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
