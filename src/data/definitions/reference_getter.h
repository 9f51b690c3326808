#pragma once

#include <string>
#include <utility>

#include "foundations/types/reference_type.h"

namespace vantor {

class Fields;

// Names one definition, and with it the player's record of that definition.
class ReferenceGetter {
 public:
  ReferenceGetter() = default;
  ReferenceGetter(vantor::ReferenceType type, std::string id)
      : _referenceType(type), _referenceId(std::move(id)) {}

  void Describe(Fields& fields);

  vantor::ReferenceType ReferenceType() const { return _referenceType; }
  void SetReferenceType(vantor::ReferenceType type) { _referenceType = type; }
  const std::string& ReferenceId() const { return _referenceId; }
  void SetReferenceId(std::string id) { _referenceId = std::move(id); }

 private:
  vantor::ReferenceType _referenceType = vantor::ReferenceType::None;
  std::string _referenceId;
};

// A getter for a field that is meant to name a resource.
class ReferenceGetterResource : public ReferenceGetter {
 public:
  using ReferenceGetter::ReferenceGetter;
};

}  // namespace vantor
