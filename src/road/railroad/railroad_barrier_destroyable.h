#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vantor {

// A piece of a barrier that flies off when a vehicle hits the barrier.
class RailroadBarrierDestroyable : public Component, public ContactListener {
 public:
  // With the point of the hit and the velocity of what hit it.
  Event<Vec3, Vec3> OnCrashed;

  int32_t CrashEffect() const { return _crashEffect; }

  // Breaks it off; then puts it back as it was on its first frame.
  void Activated(Vec3 position, Vec3 velocity);
  void Restore();

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleContactBegin(const Contact& contact) override;

  int32_t _crashEffect = 7;
  Ref<RigidBody> _rb;

  bool _hasStarted = false;
  Ref<Node> _parent;
  Vec3 _startPosition;
  Vec3 _startRotation;
  int _layer = 0;
  bool _isCrashed = false;
};

}  // namespace vantor
