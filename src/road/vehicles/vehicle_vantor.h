#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vantor {

class Renderer;
class SoundEventsContainerMono;

// The root of a vehicle in the scene. It holds the body and the tuning, and relays contacts.
class VehicleVantor : public Component, public ContactListener {
 public:
  Event<> OnDestroyed;
  Event<const Contact&> OnCollided;
  // A trigger contact has ended.
  Event<Collider&> OnTriggered;
  Event<> DeathTriggerActivated;
  // Not raised by the view itself.
  Event<> OnEnabled;
  Event<> OnDisabled;

  const Ref<SoundEventsContainerMono>& SoundContainer() const { return _soundContainer; }
  const Ref<RigidBody>& Rigidbody() const { return _rigidbody; }
  const Ref<Node>& ModelParent() const { return _modelParent; }
  bool IsMe() const { return _isMe; }

  Vec3 Position() const;
  // Of the body's velocity, in metres a second and in kilometres an hour.
  float Magnitude() const;
  float Speed() const { return Magnitude() * 3.6f; }

  float VantorRotationSpeed() const { return _vantorRotationSpeed; }
  float DefaultPointDistance() const { return _pointDistance; }
  float MinSpeed() const { return _minSpeed; }
  float DefaultRigidbodyDrag() const { return _defaultRigidbodyDrag; }
  float DefaultRigidbodyAngularDrag() const { return _defaultRigidbodyAngularDrag; }

  // For a road car: metres between its middle and that of the vehicle ahead in its lane at which
  // it comes to stand, how far that middle may lie to a side and still be in the lane, and the
  // metres a second that it sheds each second as it closes up.
  float FollowDistance() const { return _followDistance; }
  float FollowWidth() const { return _followWidth; }
  float FollowBraking() const { return _followBraking; }

  // For the player's car.
  float SkidmarksTime() const { return _skidmarksTime; }
  float SkidMarksDestroyDelay() const { return _skidMarksDestroyDelay; }
  int EffectMoney() const { return _effectMoney; }
  const Ref<Node>& Shield() const { return _shield; }
  const Ref<Renderer>& ShieldRenderer() const { return _shieldRenderer; }
  float ShildSize() const { return _shildSize; }

  void Describe(Fields& fields) override;

 private:
  void HandleDestroy() override { OnDestroyed.Raise(); }
  void HandleContactBegin(const Contact& contact) override { OnCollided.Raise(contact); }
  void HandleTriggerEnter(Collider& other) override;
  void HandleTriggerExit(Collider& other) override { OnTriggered.Raise(other); }

  Ref<SoundEventsContainerMono> _soundContainer;
  Ref<RigidBody> _rigidbody;
  float _vantorRotationSpeed = 6;
  float _pointDistance = 2;
  float _minSpeed = 3;
  float _skidmarksTime = 0.5f;
  float _skidMarksDestroyDelay = 5;
  float _defaultRigidbodyDrag = 4;
  float _defaultRigidbodyAngularDrag = 10;
  float _followDistance = 8;
  float _followWidth = 1.8f;
  float _followBraking = 8;
  bool _isMe = false;
  int _effectMoney = 0;
  Ref<Node> _modelParent;
  Ref<Node> _shield;
  Ref<Renderer> _shieldRenderer;
  float _shildSize = 0.4f;
};

}  // namespace vantor
