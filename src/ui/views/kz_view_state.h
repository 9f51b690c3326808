#pragma once

#include <optional>
#include <string>

#include "ui/views/view_events.h"

namespace vantor {

// The flags of one view.
struct KzViewState {
  // Whether the view is as that event leaves it; nothing for an event that leaves no lasting state.
  std::optional<bool> StateOf(ViewEvent event) const;

  std::string id;
  bool Opened = false;
  bool Enabled = true;
  bool Selected = false;
  bool Hovered = false;
  bool Pressed = false;
  bool Holded = false;
  bool Dying = false;
};

}  // namespace vantor
