#pragma once

#include "engine/scene/component.h"

namespace vantor {

// The canvases get pointer input while at least one of these is active and enabled. When the last
// goes off, presses and drags under way end without a click. Input itself is not affected.
class EventSystem : public Component {
 protected:
  void HandleEnable() override;
  void HandleDisable() override;
};

}  // namespace vantor
