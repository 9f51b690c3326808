#pragma once

#include "engine/core/event.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Slider;

// Watches a slider that is not meant to be moved, and logs an error when it is.
class UISlider : public UIBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;

 private:
  Ref<Slider> _slider;
  Subscription _moves;
};

}  // namespace vantor
