/*
 * Declares how the game starts a social network's event service and logs app events.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace vantor {

// A social network's service for app events.
class ISocialEventsSdk {
 public:
  virtual ~ISocialEventsSdk() = default;

  virtual bool IsInitialized() const = 0;
  // The callback carries no result; SocialEventsStandIn calls it only after a success.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const Dictionary& parameters) = 0;
};

}  // namespace vantor
