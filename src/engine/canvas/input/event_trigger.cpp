/*
 * Makes EventTrigger a content type; its methods are in the header.
 */
#include "engine/canvas/input/event_trigger.h"

namespace vantor {

VANTOR_CONTENT_TYPE(EventTrigger);

}  // namespace vantor
