#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vantor {

class RailroadBarrierDestroyable;

// A crossing's signal, whose child "prop_Light" is the lit lamp.
class SignalLogic : public Component {
 public:
  void SetLightState(bool state);

 private:
  Ref<Node> _propLight;
};

// A level crossing's arm, signal and breakable parts, and the trigger that a train sets off.
class RailroadBarrier : public Component, public ContactListener {
 public:
  // A train has come, and the trigger has switched itself off.
  Event<> OnActivated;
  // Any part's.
  Event<Vec3, Vec3> OnCrashed;

  const Ref<Node>& BarrierTransform() const { return _barrier; }
  const std::vector<Ref<RailroadBarrierDestroyable>>& Parts() const { return _parts; }
  const Ref<SignalLogic>& Light() const { return _light; }
  const Ref<Collider>& Trigger() const { return _trigger; }
  void SetTriggerEnabled(bool isEnabled);

  // Start and stop relaying the parts' hits.
  void Initialize();
  virtual void Dispose() { _partHits.Clear(); }

  // Whole, dark and armed, with the arm at those local angles.
  void Restore(Vec3 defaultBarrierRotation);
  // An authoring aid: lists every part below.
  void FindParts();

  void Describe(Fields& fields) override;

 private:
  void HandleTriggerEnter(Collider& other) override;

  Ref<SignalLogic> _light;
  Ref<Node> _barrier;
  Ref<Collider> _trigger;
  std::vector<Ref<RailroadBarrierDestroyable>> _parts;
  Subscriptions _partHits;
};

}  // namespace vantor
