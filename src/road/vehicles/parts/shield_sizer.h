#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

// The scale at which the shield fits around a car model.
class ShieldSizer : public Component {
 public:
  Vec3 ShieldSize() const { return _shieldSize; }

  void Describe(Fields& fields) override;

 private:
  Vec3 _shieldSize{0.4f};
};

}  // namespace vantor
