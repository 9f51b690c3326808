#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Destroys its node some seconds after its first frame.
class DestroyByTimer : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  float _timer = 1.5f;
};

}  // namespace vantor
