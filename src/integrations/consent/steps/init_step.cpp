/*
 * Decides whether the consent form is needed and leaves the answer in the context, where CmpStep
 * waits for it. The country list and the region are fetched first, since the decision needs both.
 * The provider is asked only if the region requires a form or one was shown before; the other
 * paths set NotRequired and the signals directly.
 */
#include "integrations/consent/steps/init_step.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "integrations/consent/firebase_consent_manager.h"
#include "integrations/consent/region_code.h"
#include "integrations/consent/user_consent_context.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/consent/user_consent_settings.h"

namespace vantor {

VANTOR_CONTENT_TYPE(InitStep);

namespace {

// The string must outlive the task; DoStep keeps it in its own frame and awaits the task there.
Task<> LookUpRegion(std::string* region) { *region = co_await RegionCode::Get(); }

void ConsentInfoUpdateCallback(UserConsentManager& manager, const IConsentProvider::Error& error) {
  UserConsentContext& context = manager.Context();
  if (error) {
    manager.Log("Error updating consent information: " + Log::Untrusted(*error));
    context.CmpInitializationError = true;
    return;
  }

  ConsentStatus status = manager.Provider().Status();
  // The settings have already asked for a form, so the provider's view that none is needed is
  // overruled. NotRequired becomes Required, and then Obtained if a form was ever shown.
  if (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained) {
    manager.Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
    manager.Log("Result from provider is " + EnumName(status));
    status = ConsentStatus::Required;
  } else {
    manager.Log("CMP consent status received from provider: " + EnumName(status));
  }
  // The form's step may look before this one resumes, and must not repeat a recent form.
  context.CmpConsentStatus = context.CmpEverShown() ? ConsentStatus::Obtained : status;
}

Task<> AskProvider(UserConsentManager* manager) {
  // Shared with the callback, which may run after this coroutine has ended and must not change the
  // context then.
  const auto timedOut = std::make_shared<bool>(false);
  manager->Provider().UpdateConsentInformation(
      [manager = Ref(manager), timedOut](const auto& error) {
        if (*timedOut)
          return UserConsentManager::Log("The provider answered after the time-out, ignoring.");
        if (manager) ConsentInfoUpdateCallback(*manager, error);
      });

  UserConsentContext& context = manager->Context();
  // The count starts here, so the time spent on the two lookups is not part of the 15 seconds.
  for (float waited = 0; context.IsWaitingForProvider();) {
    waited += Time::UnscaledDelta();
    if (waited > InitStep::kMaxTimeWaitingInit) {
      *timedOut = true;
      manager->LogError("Init step timed out waiting for the provider's response.");
      // With the error set, CmpStep skips the form instead of acting on a status that never came.
      context.CmpInitializationError = true;
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace

Task<> InitStep::DoStep(UserConsentManager* manager) {
  UserConsentContext& context = manager->Context();
  context.SaveVersionOfUcmAsCurrent();

  std::string region;
  std::vector<Task<>> lookups;
  lookups.push_back(manager->Settings().UpdateCountries());
  lookups.push_back(LookUpRegion(&region));
  // The lookups are awaited together, and neither the region nor the country list is used before
  // both are done.
  co_await WhenAll(std::move(lookups));
  manager->Log("Region is: " + Log::Untrusted(region));

  if (context.IsGpp) {
    manager->Log(
        "GPP mode: skipping CMP initialization, denying Firebase consent signals, enabling "
        "analytics collection.");
    context.CmpConsentStatus = ConsentStatus::NotRequired;
    manager->Signals().SetConsent(false);
    co_return;
  }

  // An unknown region counts as one that needs no form.
  if (!context.CmpEverShown() && !manager->Settings().IsCmpRequiredForCountry(region)) {
    manager->Log("Module decided, that CMP not required! Region is: " + Log::Untrusted(region));
    context.CmpConsentStatus = ConsentStatus::NotRequired;
    manager->Signals().SetConsent(true);
    co_return;
  }

  co_await AskProvider(manager);
  // This holds after an error or a time-out as well: an earlier answer still counts, and its
  // consent is applied.
  if (context.CmpEverShown()) {
    manager->Log("CMP was shown once, so we'll skip showing cmp!");
    context.CmpConsentStatus = ConsentStatus::Obtained;
    manager->Signals().ApplyConsentFromUmp();
  }
}

}  // namespace vantor
