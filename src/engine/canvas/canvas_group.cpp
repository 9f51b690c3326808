/*
 * Binds the group's state to its content field names; Collect and Control::CanAct act on it.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", _alpha);
  fields("blocksInput", _blocksInput);
  fields("interactable", _isInteractable);
}

}  // namespace vantor
