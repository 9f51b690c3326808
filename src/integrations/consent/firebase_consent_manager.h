#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "sdk/analytics/messaging_sdk.h"

namespace vantor {

class IConsentProvider;

// Tells the analytics service which kinds of data use the player allows. What the service is not
// yet ready for is tried again each second for a minute.
class FirebaseConsentManager {
 public:
  // The analytics service may be null.
  FirebaseConsentManager(IMessagingSdk* analytics, IConsentProvider& provider)
      : _analytics(analytics), _provider(provider) {}

  bool FirebaseAvailable() const { return _analytics != nullptr; }

  // Also switches analytics collection on, even when all four are denied.
  void SetConsentSignals(const ConsentSignals& signals);
  void SetConsent(bool granted) { SetConsentSignals({granted, granted, granted, granted}); }
  // From the purposes that the consent provider has stored, if there are any.
  void ApplyConsentFromUmp();
  void ApplyPendingConsent();
  void SetAnalyticsCollectionEnabled(bool enabled);

  std::string GetAndroidDefaultSharedPrefsString(const std::string& key,
                                                 const std::string& defaultValue) const;

 private:
  // The newest call of one kind that is waiting for the service.
  struct Pending {
    std::function<void()> call;
    TaskScope retries;
  };

  void Send(Pending& pending, std::function<void()> call);
  void Apply(Pending& pending);
  Task<> Retry(Pending* pending);

  IMessagingSdk* _analytics;
  IConsentProvider& _provider;
  Pending _pendingConsent;
  Pending _pendingCollection;
};

}  // namespace vantor
