#pragma once

#include "integrations/consent/steps/base_step.h"

namespace vantor {

// The request to track the player, which this platform does not have.
class AttStep : public BaseStep {
 public:
  bool IsStepReadyToDo(UserConsentManager&) const override { return false; }
  Task<> DoStep(UserConsentManager* manager) override;
};

// The same request with an explanation ahead of it.
class PrewarmedAttStep : public AttStep {
 public:
  Task<> DoStep(UserConsentManager* manager) override;
};

}  // namespace vantor
