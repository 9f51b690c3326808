#pragma once

#include "integrations/consent/steps/base_step.h"

namespace vantor {

// Runs beside the other steps, and finds out whether the provider's form is needed.
class InitStep : public BaseStep {
 public:
  static constexpr float kMaxTimeWaitingInit = 15;

  Task<> DoStep(UserConsentManager* manager) override;
};

}  // namespace vantor
