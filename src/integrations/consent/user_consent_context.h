#pragma once

#include <string>

#include "engine/core/object.h"
#include "sdk/consent/consent_provider.h"

namespace vantor {

// What the steps of one launch's flow know, and the answers that outlast it in the preferences.
class UserConsentContext : public Object {
 public:
  explicit UserConsentContext(std::string version) : _version(std::move(version)) {}

  // The game's own popup.
  bool GdprConsent() const;
  void SetGdprConsent(bool hasConsent);
  bool GdprEverAnswered() const;
  bool IsTermsPrivacyVersionMatch(const std::string& version) const;
  void SaveTermsPrivacyVersion(const std::string& version);

  // The provider's form. An answer counts for 30 days.
  bool CmpEverShown() const;
  void SetCmpAnswered();
  void ResetCmpAnswered();

  // The tracking prompt.
  bool AttEverAnswered() const;
  void SetAttAnswered();

  void SaveVersionOfUcmAsCurrent();

  bool IsWaitingForProvider() const {
    return CmpConsentStatus == ConsentStatus::Unknown && !CmpInitializationError;
  }

  ConsentStatus CmpConsentStatus = ConsentStatus::Unknown;
  // The provider failed or timed out; it is not asked again in this launch.
  bool CmpInitializationError = false;
  // No provider form, and every signal denied.
  bool IsGpp = false;
  bool IsAttShownThisTime = false;
  bool IsGdprShownThisTime = false;
  bool IsCmpShownThisTime = false;
  // The privacy options are on screen, or loading.
  bool IsShowingPrivacyOptions = false;

 private:
  std::string _version;
};

}  // namespace vantor
