#include "integrations/consent/firebase_consent_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "integrations/consent/user_consent_manager.h"
#include "sdk/consent/consent_provider.h"

namespace vantor {

namespace {

constexpr int kMaxRetryAttempts = 60;

template <class... Args>
std::string Line(std::string_view pattern, const Args&... arguments) {
  return "[Firebase Consent Manager] " + Format(pattern, arguments...);
}

}  // namespace

void FirebaseConsentManager::SetConsentSignals(const ConsentSignals& signals) {
  Send(_pendingConsent, [this, signals] {
    _analytics->SetConsent(signals);
    UserConsentManager::Log(Line(
        "Consent signals applied: analytics={0} adStorage={1} adUserData={2} adPersonalization={3}",
        signals.analyticsStorage, signals.adStorage, signals.adUserData,
        signals.adPersonalization));
    _analytics->SetAnalyticsCollectionEnabled(true);
  });
}

// Purpose 1 is storing information on the device, and purpose 4 personalised advertising.
void FirebaseConsentManager::ApplyConsentFromUmp() {
  const std::string purposes =
      GetAndroidDefaultSharedPrefsString(IConsentProvider::kPurposeConsentsKey, "");
  if (purposes.empty()) {
    return UserConsentManager::Log(
        Line("IABTCF_PurposeConsents is empty, skipping consent apply."));
  }

  const bool purpose1 = purposes[0] == '1';
  const bool purpose4 = purposes.size() >= 4 && purposes[3] == '1';
  UserConsentManager::Log(Line("IABTCF_PurposeConsents: {0}, purpose1={1}, purpose4={2}",
                               Log::Untrusted(purposes), purpose1, purpose4));
  SetConsentSignals({purpose1, purpose1, purpose1, purpose1 && purpose4});
}

void FirebaseConsentManager::ApplyPendingConsent() { Apply(_pendingConsent); }

void FirebaseConsentManager::SetAnalyticsCollectionEnabled(bool enabled) {
  Send(_pendingCollection, [this, enabled] { _analytics->SetAnalyticsCollectionEnabled(enabled); });
}

std::string FirebaseConsentManager::GetAndroidDefaultSharedPrefsString(
    const std::string& key, const std::string& defaultValue) const {
  try {
    return _provider.ReadStored(key, defaultValue);
  } catch (const std::exception& error) {
    UserConsentManager::LogError(
        Line("Failed to read {0} from Android SharedPreferences: {1}", key, error.what()));
    return defaultValue;
  }
}

void FirebaseConsentManager::Send(Pending& pending, std::function<void()> call) {
  if (!FirebaseAvailable()) return UserConsentManager::Log(Line("Firebase not found!"));

  // An older answer must never be sent after a newer one.
  pending.call = nullptr;
  try {
    call();
  } catch (const SdkNotInitializedError&) {
    pending.call = std::move(call);
    UserConsentManager::LogWarning(Line("Firebase not yet initialized. Will retry automatically."));
    if (!pending.retries.IsRunning()) pending.retries.Run(Retry(&pending));
  } catch (const std::exception& error) {
    UserConsentManager::LogError(Line("Failed to set consent: {0}", error.what()));
  }
}

void FirebaseConsentManager::Apply(Pending& pending) {
  if (!pending.call) return;
  UserConsentManager::Log(Line("Applying pending consent after Firebase init."));
  Send(pending, pending.call);
}

Task<> FirebaseConsentManager::Retry(Pending* pending) {
  for (int attempts = 0; pending->call; ++attempts) {
    if (attempts == kMaxRetryAttempts) {
      pending->call = nullptr;
      UserConsentManager::LogWarning(Line("Gave up waiting for Firebase after 60s."));
      co_return;
    }
    co_await WaitSeconds(1, Clock::Unscaled);
    Apply(*pending);
  }
}

}  // namespace vantor
