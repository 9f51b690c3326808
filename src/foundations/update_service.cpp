/*
 * Forwards the component's three frame callbacks to the matching events.
 */
#include "foundations/update_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UpdateService);

// Passes the constant step; the other two pass Time::Delta().
void UpdateService::HandleFixedUpdate() { OnFixedUpdate.Raise(Time::kFixedStep); }

void UpdateService::HandleUpdate() { OnUpdate.Raise(Time::Delta()); }

void UpdateService::HandleLateUpdate() { OnLateUpdate.Raise(Time::Delta()); }

}  // namespace vantor
