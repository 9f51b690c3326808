#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantor {

class Label;

// The label that shows the frame rate.
class FpsMeter : public Component {
 public:
  void SetIsActive(bool isActive);
  void SetFpsLabelText(const std::string& text);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _fpsLabel;
  std::string _fpsLabelFormat = "{0}";
};

}  // namespace vantor
