#pragma once

#include <memory>

#include "data/definitions/reference_getter.h"
#include "engine/physics/contact.h"
#include "foundations/clamper.h"
#include "foundations/types/sound_getter.h"
#include "road/obstacles/restorable_object.h"
#include "road/vehicles/explosion.h"

namespace vantor {

class PhysicsMaterial;

// A police car in a level. It holds the body and the tuning, and relays contacts.
class Chaser : public RestorableObject, public ContactListener {
 public:
  Event<const Contact&> OnContactEntered;
  Event<Collider&> OnZoneEntered;
  // With the knock that starts the pursuit.
  Event<const Contact&> OnActivated;
  void Activate(const Contact& contact) { OnActivated.Raise(contact); }

  const Ref<RigidBody>& Rigidbody() const { return _rigidbody; }
  // The car whose model it wears.
  const ReferenceGetter& ModelRefPath() const { return _modelRefPath; }
  const Ref<Node>& ModelParent() const { return _modelParent; }
  const std::shared_ptr<PhysicsMaterial>& GetMaterial(bool isNormal) const {
    return isNormal ? _normalMaterial : _crashMaterial;
  }

  // The seconds between two draws of the following distance.
  Clamper& Time() { return _time; }
  // Turn a second, for each degree off course.
  float RotationSpeed() const { return _rotationSpeed; }

  int32_t CrashEffect() const { return _crashEffect; }
  int32_t ScreenEffect() const { return _screenEffect; }
  const SoundGetter& SirenSound() const { return _sirenSound; }

  void RigidbodyExplosion(Vec3 position);
  void Explosion(Vec3 position) { RigidbodyExplosion(position); }

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleContactBegin(const Contact& contact) override { OnContactEntered.Raise(contact); }
  void HandleTriggerEnter(Collider& other) override { OnZoneEntered.Raise(other); }

  ReferenceGetter _modelRefPath{ReferenceType::Units, "vehicles.policecar_01"};
  Ref<RigidBody> _rigidbody;
  Ref<Node> _modelParent;
  Clamper _time;
  float _rotationSpeed = 8;
  std::shared_ptr<PhysicsMaterial> _crashMaterial;
  std::shared_ptr<PhysicsMaterial> _normalMaterial;
  int32_t _crashEffect = -1;
  int32_t _screenEffect = -1;
  SoundGetter _sirenSound;
  vantor::Explosion _explosion{.angularDrag = 0.6f, .drag = 0.5f};
};

}  // namespace vantor
