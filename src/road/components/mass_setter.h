#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Whenever it is enabled, gives a mass to the first body in the tree that it hangs in.
class MassSetter : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;

 private:
  float _mass = 100;
};

}  // namespace vantor
