#pragma once

#include "integrations/consent/steps/base_step.h"

namespace vantor {

// Shows the terms popup, unless the player has accepted the terms as they stand.
class GdprStep : public BaseStep {
 public:
  Task<> DoStep(UserConsentManager* manager) override;
};

}  // namespace vantor
