#pragma once

#include "sdk/consent/consent_provider.h"
#include "sdk/stand_ins/stand_in.h"

namespace vantor {

class Node;
class Preferences;

// Shows two forms that accept or reject all purposes. Its operations are "update", "load" and
// "show"; with the setting "staysRequired" an answer does not change its status.
class ConsentStandIn : public IConsentProvider, private StandIn {
 public:
  ConsentStandIn(CallRecord& record, Preferences& store, Ref<Node> stage);

  void UpdateConsentInformation(Callback onComplete) override;
  ConsentStatus Status() const override { return _status; }
  PrivacyOptionsStatus PrivacyOptionsRequirement() const override;
  void LoadConsentForm(Callback onLoaded) override;
  void ShowConsentForm(Callback onClosed) override;
  void ShowPrivacyOptionsForm(Callback onClosed) override;
  void Reset() override;
  std::string ReadStored(const std::string& key, const std::string& defaultValue) const override;

 private:
  void ShowForm(const std::string& form, Callback onClosed);
  void StoreAnswer(bool isAccepted);

  Preferences& _store;
  Ref<Node> _stage;
  ConsentStatus _status = ConsentStatus::Unknown;

  Subscriptions _subscriptions;
};

}  // namespace vantor
