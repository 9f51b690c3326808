/*
 * Both steps only write to the log and finish without waiting for a frame or a dialog; the
 * prewarmed one also asks the manager for the tracking status.
 */
#include "integrations/consent/steps/att_steps.h"

#include "engine/platform/platform.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

VANTOR_CONTENT_TYPE(AttStep);
VANTOR_CONTENT_TYPE(PrewarmedAttStep);

Task<> AttStep::DoStep(UserConsentManager* manager) {
  manager->Log("ATT dialog is ignored on " + Platform::Current().Name());
  co_return;
}

Task<> PrewarmedAttStep::DoStep(UserConsentManager* manager) {
  manager->Log("ATT Step: get att status...");
  // The callback captures nothing, so it does not depend on this step still running when the
  // status arrives.
  manager->CheckATTStatus([](ATTManagerAuthorizationStatus status) {
    UserConsentManager::Log("ATT Step: status received: " + EnumName(status));
  });
  manager->Log("ATT Step: skip step!");
  manager->Log("ATT Step: prewarm window skipped, since ATT is provided.");
  manager->Log("Prewarm returned false");
  co_return;
}

}  // namespace vantor
