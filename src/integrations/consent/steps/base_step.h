#pragma once

#include "engine/content/authored.h"
#include "engine/core/task.h"

namespace vantor {

class UserConsentManager;

// One step of the consent flow. The manager gives it the settings, the context and the provider,
// and outlives its task.
class BaseStep : public Asset {
 public:
  virtual bool IsStepReadyToDo(UserConsentManager&) const { return true; }
  virtual Task<> DoStep(UserConsentManager* manager) = 0;
};

}  // namespace vantor
