#include "sdk/stand_ins/consent_stand_in.h"

#include "engine/platform/platform.h"
#include "sdk/stand_ins/overlays/sample_dialog.h"

namespace vantor {

namespace {

constexpr size_t kPurposeCount = 11;

}  // namespace

ConsentStandIn::ConsentStandIn(CallRecord& record, Preferences& store, Ref<Node> stage)
    : StandIn(record, "consent"), _store(store), _stage(std::move(stage)) {}

void ConsentStandIn::UpdateConsentInformation(Callback onComplete) {
  Record("UpdateConsentInformation");
  Answer("update", [this, onComplete](bool worked) {
    if (!worked || !Platform::Current().IsReachable())
      return onComplete("No answer from the server");
    _status =
        _store.HasKey(kPurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    onComplete({});
  });
}

PrivacyOptionsStatus ConsentStandIn::PrivacyOptionsRequirement() const {
  return _status == ConsentStatus::Unknown ? PrivacyOptionsStatus::Unknown
                                           : PrivacyOptionsStatus::Required;
}

void ConsentStandIn::LoadConsentForm(Callback onLoaded) {
  Record("LoadConsentForm");
  Answer("load", [onLoaded](bool worked) { onLoaded(worked ? Error() : "The form did not load"); });
}

void ConsentStandIn::ShowConsentForm(Callback onClosed) {
  Record("ShowConsentForm");
  ShowForm("UI/Sdk/ConsentForm", std::move(onClosed));
}

void ConsentStandIn::ShowPrivacyOptionsForm(Callback onClosed) {
  Record("ShowPrivacyOptionsForm");
  ShowForm("UI/Sdk/PrivacyOptionsForm", std::move(onClosed));
}

void ConsentStandIn::Reset() {
  Record("Reset");
  _status = ConsentStatus::Unknown;
  _store.DeleteKey(kPurposeConsentsKey);
  _store.Save();
}

std::string ConsentStandIn::ReadStored(const std::string& key,
                                       const std::string& defaultValue) const {
  return _store.GetString(key, defaultValue);
}

void ConsentStandIn::ShowForm(const std::string& form, Callback onClosed) {
  Answer("show", [this, form, onClosed](bool worked) {
    if (!worked) return onClosed("The form could not be shown");
    _subscriptions +=
        OpenOverlay<SampleDialog>(form, _stage)->OnClosed.Add([this, onClosed](bool isAccepted) {
          StoreAnswer(isAccepted);
          onClosed({});
        });
  });
}

void ConsentStandIn::StoreAnswer(bool isAccepted) {
  _store.SetString(kPurposeConsentsKey, std::string(kPurposeCount, isAccepted ? '1' : '0'));
  _store.Save();
  if (!IsSet("staysRequired")) _status = ConsentStatus::Obtained;
}

}  // namespace vantor
