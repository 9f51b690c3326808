#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum_table.h"

namespace vantor {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
VANTOR_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

enum class PrivacyOptionsStatus { Unknown, NotRequired, Required };

// The consent-management service, which shows IAB TCF forms and stores the answers.
class IConsentProvider {
 public:
  // The message of a failure, or nothing.
  using Error = std::optional<std::string>;
  // The status is up to date by the time it runs.
  using Callback = std::function<void(const Error&)>;

  // A digit for each purpose, 1 where the player agreed.
  static constexpr char kPurposeConsentsKey[] = "IABTCF_PurposeConsents";

  virtual ~IConsentProvider() = default;

  virtual void UpdateConsentInformation(Callback onComplete) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual PrivacyOptionsStatus PrivacyOptionsRequirement() const = 0;

  virtual void LoadConsentForm(Callback onLoaded) = 0;
  // Shows the form that was loaded last.
  virtual void ShowConsentForm(Callback onClosed) = 0;
  virtual void ShowPrivacyOptionsForm(Callback onClosed) = 0;
  virtual void Reset() = 0;

  // Reads the preference store in which the answers are kept, which is not the game's own.
  virtual std::string ReadStored(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace vantor
