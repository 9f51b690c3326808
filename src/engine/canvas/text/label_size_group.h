#pragma once

#include <vector>

#include "engine/canvas/layout/layout_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace vantor {

class Label;

// Shows its labels at one font size, the largest at which the longest of them fits, so that the
// buttons of a dialog or the tabs of a row match. A label on an inactive node takes no part.
class LabelSizeGroup : public Component, public ILayoutController {
 public:
  void Arrange() override;
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Label>> _labels;
};

}  // namespace vantor
