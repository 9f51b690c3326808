/*
 * Shows the provider's consent form during the flow, or its privacy options from the settings.
 * Both steps share LoadAndShow, which turns the provider's callbacks into a state that a coroutine
 * checks each frame. The consent step first waits for the init step's result in the context and
 * shows the form only if the status there is Required. Failures are recorded in the context's
 * CmpInitializationError, which keeps ApplyConsent from marking the form as answered.
 */
#include "integrations/consent/steps/cmp_steps.h"

#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "integrations/consent/firebase_consent_manager.h"
#include "integrations/consent/user_consent_context.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CmpStep);
VANTOR_CONTENT_TYPE(SettingsCmpStep);

namespace {

// One of the provider's two forms.
struct Form {
  const char* name;
  const char* lateLoadMessage;
  // A pointer to the provider's method, so that LoadAndShow can serve both forms.
  void (IConsentProvider::*show)(IConsentProvider::Callback);
  float loadSeconds;
};

constexpr Form kConsentForm{"consent form",
                            "Consent form Load callback fired after timeout, ignoring.",
                            &IConsentProvider::ShowConsentForm, CmpStep::kMaxTimeWaitingCmp};
constexpr Form kPrivacyOptionsForm{
    "privacy options form", "Privacy options form Load callback fired after timeout, ignoring.",
    &IConsentProvider::ShowPrivacyOptionsForm, SettingsCmpStep::kMaxTimeWaitingFormLoad};

// Loading and Showing keep LoadAndShow waiting; the other three end it.
enum class FormState { Loading, Showing, Closed, Failed, TimedOut };

// Only the loading has a time limit: the player may read for as long as they like.
Task<FormState> LoadAndShow(UserConsentManager* manager, Form form) {
  // Shared with the callbacks, because a load may be answered after this coroutine has timed out
  // and gone.
  const auto state = std::make_shared<FormState>(FormState::Loading);
  const auto fail = [state, form](const char* action, const std::string& message) {
    UserConsentManager::LogError(Format("Error {0} {1}: {2}", action, form.name, message));
    *state = FormState::Failed;
  };

  manager->Provider().LoadConsentForm(
      [manager = Ref(manager), state, form, fail](const auto& error) {
        // This comes first, so that a form which loads late does not open over whatever the player
        // is doing by then.
        if (*state == FormState::TimedOut) return UserConsentManager::Log(form.lateLoadMessage);
        if (error) return fail("loading", *error);
        // The manager may be gone by now. The state becomes Showing before the form is asked to
        // show, so a callback that runs at once is not overwritten, which would leave the loop
        // waiting.
        if (!manager) return;
        *state = FormState::Showing;
        (manager->Provider().*form.show)([state, fail](const auto& showError) {
          if (showError) return fail("showing", *showError);
          *state = FormState::Closed;
        });
      });

  for (float waited = 0; *state == FormState::Loading || *state == FormState::Showing;) {
    waited += Time::UnscaledDelta();
    // The time keeps adding up while the form shows, but it is compared only during loading.
    if (*state == FormState::Loading && waited > form.loadSeconds) {
      *state = FormState::TimedOut;
      break;
    }
    co_await NextFrame();
  }
  // A failure and a time-out both count as a provider error, even if initialisation itself went
  // well.
  if (*state != FormState::Closed) manager->Context().CmpInitializationError = true;
  co_return *state;
}

// False when the init step takes too long.
Task<bool> WaitForInit(const UserConsentContext* context) {
  float waited = 0;
  if (!Platform::Current().IsReachable()) {
    UserConsentManager::Log(
        "CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
    // Starting at the limit still allows one frame. If the init step is already done, the loop is
    // skipped and the result is true even without a connection.
    waited = CmpStep::kMaxTimeWaitingCmp;
  }
  while (context->IsWaitingForProvider()) {
    waited += Time::UnscaledDelta();
    co_await NextFrame();
    if (waited > CmpStep::kMaxTimeWaitingCmp) co_return false;
  }
  co_return true;
}

// Logs the reason when it is not.
bool IsFormNeeded(const UserConsentContext& context) {
  // The error is looked at before the status, which may never have been filled in after a failure.
  if (context.CmpInitializationError) {
    if (context.CmpEverShown()) {
      UserConsentManager::Log(
          "CMP step skipped: the provider failed to initialise, but CMP was shown before. Using "
          "the stored consent.");
    } else {
      UserConsentManager::LogError(
          "CMP step skipped because of the provider's initialisation error.");
    }
    return false;
  }
  if (context.CmpConsentStatus == ConsentStatus::Required) return true;
  UserConsentManager::Log(Format("CMP step skipped because consent status: {0}",
                                 static_cast<int32_t>(context.CmpConsentStatus)));
  return false;
}

// Marks the privacy options as showing, until the task that shows them ends in whatever way.
class PrivacyOptionsMark {
 public:
  explicit PrivacyOptionsMark(UserConsentContext& context) : _context(&context) {
    context.IsShowingPrivacyOptions = true;
  }
  // Destroying a copy would clear the mark while the options are still showing.
  PrivacyOptionsMark(const PrivacyOptionsMark&) = delete;
  PrivacyOptionsMark& operator=(const PrivacyOptionsMark&) = delete;
  ~PrivacyOptionsMark() {
    // The reference is checked because the context may be gone before the task that holds the
    // mark.
    if (_context) _context->IsShowingPrivacyOptions = false;
  }

 private:
  Ref<UserConsentContext> _context;
};

}  // namespace

void CmpStep::ApplyConsent(UserConsentContext& context) {
  if (!context.CmpInitializationError) context.SetCmpAnswered();
}

// Each early return leaves the consent signals alone. After those checks the signals are applied
// whatever became of the form.
Task<> CmpStep::DoStep(UserConsentManager* manager) {
  UserConsentContext& context = manager->Context();
  manager->Log("CMP step started.");
  if (context.IsGpp) co_return manager->Log("GPP mode: CMP step skipped.");
  if (!co_await WaitForInit(&context)) {
    co_return manager->Log(
        "CMP step skipped because of timeout. Probably poor internet connection.");
  }
  if (!IsFormNeeded(context)) co_return;

  manager->Log("Try load and show consent form.");
  const FormState outcome = co_await LoadAndShow(manager, kConsentForm);
  if (outcome == FormState::TimedOut) manager->Log("CMP form load timed out.");
  // Only a form that was closed normally gives a new status. Otherwise the old one stays, and the
  // error set by LoadAndShow keeps ApplyConsent from marking an answer.
  if (outcome == FormState::Closed) {
    context.CmpConsentStatus = manager->Provider().Status();
    context.IsCmpShownThisTime = true;
    manager->Log(Format("Consent form loaded and shown. Consent status: is {0}",
                        static_cast<int32_t>(context.CmpConsentStatus)));
  }

  manager->Signals().ApplyConsentFromUmp();
  manager->Log("CMP consent is done.");
  // A provider that still wants an answer gets to ask again at the next launch.
  if (context.CmpConsentStatus != ConsentStatus::Required) ApplyConsent(context);
}

bool SettingsCmpStep::IsStepReadyToDo(UserConsentManager& manager) const {
  return manager.Provider().PrivacyOptionsRequirement() == PrivacyOptionsStatus::Required;
}

Task<> SettingsCmpStep::DoStep(UserConsentManager* manager) {
  UserConsentContext& context = manager->Context();
  // There is no co_await between this check and the mark, so a second call cannot slip in between
  // on the same thread. Returning before the mark exists also keeps this call from clearing the
  // other one's.
  if (context.IsShowingPrivacyOptions) {
    co_return manager->Log("Another instance of CMP settings is showing, or preparing to show!");
  }

  const PrivacyOptionsMark mark(context);
  manager->Log("Show CMP from settings!");
  manager->Log("Waiting for CMP consent.");
  const FormState outcome = co_await LoadAndShow(manager, kPrivacyOptionsForm);
  if (outcome == FormState::TimedOut) manager->LogError("Settings CMP form load timed out.");
  manager->Log("Settigns cmp is finished");
  // The signals are not applied here; InitStep does that on a later run, once the form counts as
  // shown.
  CmpStep::ApplyConsent(context);
}

}  // namespace vantor
