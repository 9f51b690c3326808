/*
 * Schedules the removal of its own node once, when the component starts, after an authored delay
 * in seconds.
 */
#include "road/components/destroy_by_timer.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace vantor {

VANTOR_CONTENT_TYPE(DestroyByTimer);

void DestroyByTimer::Describe(Fields& fields) { fields("timer", _timer); }

void DestroyByTimer::HandleStart() { Destroy(&GetNode(), _timer); }

}  // namespace vantor
