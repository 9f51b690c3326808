/*
 * Answers whether a view's opened, enabled and selected flags match an event, with two opposite
 * events reading each flag.
 */
#include "ui/views/kz_view_state.h"

namespace vantor {

std::optional<bool> KzViewState::StateOf(ViewEvent event) const {
  switch (event) {
    case ViewEvent::Open:
      return Opened;
    case ViewEvent::Close:
      return !Opened;
    case ViewEvent::Enable:
      return Enabled;
    case ViewEvent::Disable:
      return !Enabled;
    case ViewEvent::Select:
      return Selected;
    case ViewEvent::Deselect:
      return !Selected;
    // Mouse events, Click, Hold and Kill land here.
    default:
      return std::nullopt;
  }
}

}  // namespace vantor
