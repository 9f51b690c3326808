#pragma once

#include <functional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/value.h"

namespace vantor {

enum class DependencyStatus { Available, Unavailable };
VANTOR_ENUM(DependencyStatus, Available, Unavailable);

// The kinds of data use that the player has granted.
struct ConsentSignals {
  bool analyticsStorage = false;
  bool adStorage = false;
  bool adUserData = false;
  bool adPersonalization = false;
};

// The service was called before it had finished starting; the same call may work later.
class SdkNotInitializedError : public InvalidOperationError {
 public:
  using InvalidOperationError::InvalidOperationError;
};

// The service for analytics with typed parameters and for push messages.
class IMessagingSdk {
 public:
  static constexpr char kPurchaseEvent[] = "purchase";

  virtual ~IMessagingSdk() = default;

  // Starts the service.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) = 0;

  // Both may throw SdkNotInitializedError.
  virtual void SetConsent(const ConsentSignals& signals) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;

  // Each parameter is an int64_t, a double or a text.
  virtual void LogEvent(const std::string& name, const Dictionary& parameters) = 0;

  // The token is empty after a failure.
  virtual void GetToken(std::function<void(const std::string&)> onComplete) = 0;
  // With the message's id.
  Event<const std::string&> OnMessageReceived;
};

}  // namespace vantor
