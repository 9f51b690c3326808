#pragma once

#include "integrations/consent/steps/base_step.h"

namespace vantor {

class UserConsentContext;

// Shows the provider's consent form when the init step has found that it is needed.
class CmpStep : public BaseStep {
 public:
  static constexpr float kMaxTimeWaitingCmp = 20;

  // Marks the form as answered, unless the provider has failed.
  static void ApplyConsent(UserConsentContext& context);

  Task<> DoStep(UserConsentManager* manager) override;
};

// Shows the provider's privacy options. The answer reaches the signals at the next launch.
class SettingsCmpStep : public BaseStep {
 public:
  static constexpr float kMaxTimeWaitingFormLoad = 20;

  bool IsStepReadyToDo(UserConsentManager& manager) const override;
  Task<> DoStep(UserConsentManager* manager) override;
};

}  // namespace vantor
