#pragma once

#include "data/definitions/reference.h"

namespace vantor {

// One of a list from which the player picks one.
class ReferenceSelectableObject : public Reference {
 public:
  void Describe(Fields& fields) override;

  bool IsDefault() const { return _isDefault; }
  void SetIsDefault(bool isDefault) { _isDefault = isDefault; }

 private:
  bool _isDefault = false;
};

}  // namespace vantor
