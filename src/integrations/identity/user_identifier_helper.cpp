/*
 * Requests the identifier and keeps it for the services that hold this helper.
 */
#include "integrations/identity/user_identifier_helper.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "sdk/mask.h"

namespace vantor {

Task<> UserIdentifierHelper::Initialize() {
  const OperationResult result = co_await _identity.RequestAsync();
  // A failure leaves _userId untouched, so a value from SetUserId survives it.
  if (!result.IsSuccess) co_return;

  _userId = result.Result;
  if (Platform::Current().IsDevelopmentBuild()) {
    Log::Info("[UserIdentifier]: Successfully initialized with userId: " + Mask(_userId));
  }
}

}  // namespace vantor
