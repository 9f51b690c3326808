/*
 * Compares the accepted terms with the version in the settings and, unless they match, opens the
 * popup and waits for it to close.
 */
#include "integrations/consent/steps/gdpr_step.h"

#include "integrations/consent/user_consent_context.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/consent/user_consent_settings.h"

namespace vantor {

VANTOR_CONTENT_TYPE(GdprStep);

Task<> GdprStep::DoStep(UserConsentManager* manager) {
  UserConsentContext& context = manager->Context();
  const std::string version = manager->Settings().TermsPrivacyVersion;
  manager->Log("Gdpr step started");
  manager->Log("Terms & Privacy version: " + version);
  // Consent alone is not enough: a new version of the terms asks again.
  if (context.GdprConsent() && context.IsTermsPrivacyVersionMatch(version)) {
    manager->Log("Found GDPR consent, skip the step.");
    co_return;
  }

  manager->Log(
      "This Terms & Privacy version has not been accepted, starting the custom dialog flow.");
  // Set before the popup opens, so it holds even if the player closes it without accepting.
  context.IsGdprShownThisTime = true;
  co_await manager->ShowGdprEngineUI(false);
  if (manager->LastGdprEngineAccepted()) {
    context.SaveTermsPrivacyVersion(version);
  } else {
    manager->Log("GDPR window was closed without acceptance; Terms & Privacy version not saved.");
  }
}

}  // namespace vantor
