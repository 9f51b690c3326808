#pragma once

namespace vantor {

// For a component that sizes its own rectangle or places its children's. In every frame it is asked
// before the nodes below it are, and again after them.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;

  virtual void Arrange() = 0;
};

}  // namespace vantor
