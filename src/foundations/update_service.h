#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

// Each event carries the duration of its step in seconds.

class IFixedUpdateProvider {
 public:
  virtual ~IFixedUpdateProvider() = default;

  Event<float> OnFixedUpdate;
};

class IUpdateProvider {
 public:
  virtual ~IUpdateProvider() = default;

  Event<float> OnUpdate;
};

class ILateUpdateProvider {
 public:
  virtual ~ILateUpdateProvider() = default;

  Event<float> OnLateUpdate;
};

class IUpdateService : public IFixedUpdateProvider,
                       public IUpdateProvider,
                       public ILateUpdateProvider {};

// Relays the frame's callbacks to objects that are not components.
class UpdateService : public Component, public IUpdateService {
 private:
  void HandleFixedUpdate() override;
  void HandleUpdate() override;
  void HandleLateUpdate() override;
};

}  // namespace vantor
