#pragma once

#include "engine/scene/component.h"

namespace vantor {

// While one is active and enabled, only the canvases get pointers, and nothing gets keys. For an
// overlay that the game beneath knows nothing of.
class InputCapture : public Component {
 protected:
  void HandleEnable() override;
  void HandleDisable() override;
};

}  // namespace vantor
