#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class GameLoopService;

// Something whose pose in the world can be read and put back.
class IRestorable {
 public:
  virtual ~IRestorable() = default;

  virtual Vec3 DefaultPosition() const = 0;
  virtual void SetDefaultPosition(Vec3 position) = 0;
  virtual Quat DefaultRotation() const = 0;
  virtual void SetDefaultRotation(Quat rotation) = 0;
};

class RestorableObject : public Component, public IRestorable {
 public:
  Vec3 DefaultPosition() const override;
  void SetDefaultPosition(Vec3 position) override;
  Quat DefaultRotation() const override;
  void SetDefaultRotation(Quat rotation) override;
};

// On every revive and restart, puts its view back where it stood when the level was set up.
class RestorableObjectPresenter : public Object {
 public:
  RestorableObjectPresenter(GameLoopService& gameLoopService, const Ref<IRestorable>& view);

  virtual void Restore();
  virtual void Dispose() { _subscriptions.Clear(); }

 private:
  Ref<IRestorable> _restorableObject;
  Vec3 _cachedPosition;
  Quat _cachedRotation;
  Subscriptions _subscriptions;
};

}  // namespace vantor
