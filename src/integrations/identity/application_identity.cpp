#include "integrations/identity/application_identity.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/mask.h"

namespace vantor {

namespace {

void LogLine(const std::string& message) { Log::Info("[ApplicationIdentity]: " + message); }

}  // namespace

Task<OperationResult> ApplicationIdentity::RequestAsync(Options options) {
  const OperationResult result = co_await Attempt(options);
  Completed.Raise(result);
  co_return result;
}

Task<OperationResult> ApplicationIdentity::Attempt(Options options) {
  const int32_t attempts = std::max(options.RetryAttempts, 1);
  const double start = Time::Now(Clock::Real);
  for (int32_t attempt = 1; attempt <= attempts; ++attempt) {
    const OperationResult result = co_await _identity.RequestAsync(options.Token, options.Timeout);
    if (result.IsSuccess) {
      LogLine(Mask(result.Result));
      LogLine(
          Format("Time to retrieve identity: {0}", TimeSpanText(Time::Now(Clock::Real) - start)));
      co_return result;
    }
    LogLine(Format("({0}) {1}", attempt, Log::Untrusted(result.Message)));
    if (attempt < attempts) co_await WaitSeconds(options.RetryInterval, Clock::Real);
  }

  LogLine(Format(
      "Failed to request application identity after {0} attempts. [{1}] was requested as fallback",
      attempts, TypeName<RegularIdentity>()));
  co_return co_await _default.RequestAsync(options.Token, options.Timeout);
}

}  // namespace vantor
