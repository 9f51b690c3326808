#pragma once

#include <cstdint>
#include <string>

#include "data/definitions/reference.h"
#include "data/definitions/reference_collection.h"

namespace vantor {

// A flag that is saved.
class ReferenceBool : public ReferenceBase {
 public:
  void Describe(Fields& fields) override;

  bool DefaultValue() const { return _defaultValue; }

 private:
  bool _defaultValue = false;
};

// A whole number that is saved. It can also serve as a currency.
class ReferenceLong : public ReferenceName {
 public:
  void Describe(Fields& fields) override;

  int64_t DefaultValue() const { return _defaultValue; }
  const std::string& Description() const { return _description; }
  // Zero or less for no limit.
  int64_t MaxValue() const { return _maxValue; }

 private:
  int64_t _defaultValue = 0;
  std::string _description;
  int64_t _maxValue = -1;
};

// A text that is saved.
class ReferenceString : public ReferenceBase {
 public:
  void Describe(Fields& fields) override;

  const std::string& DefaultValue() const { return _defaultValue; }

 private:
  std::string _defaultValue;
};

class ReferenceBools : public FixedReferenceList<ReferenceBool, ReferenceType::Bools> {};
class ReferenceLongs : public FixedReferenceList<ReferenceLong, ReferenceType::Longs> {};
class ReferenceStrings : public FixedReferenceList<ReferenceString, ReferenceType::Strings> {};

}  // namespace vantor
