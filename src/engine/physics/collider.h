#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class Actor;
class PhysicsMaterial;
class RigidBody;
class Shape;
struct ActorPart;
struct Pose;

// A volume on its node's layer. A solid one is part of the nearest body at or above its node, or
// else fixed scenery. A trigger stops nothing and reports the bodies that pass through it.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  // Of its shape, in its node's own axes.
  Vec3 Center() const { return _center; }
  int Layer() const;
  // The body that it belongs to or rides on, if any.
  Ref<RigidBody> Body() const;

  const std::shared_ptr<PhysicsMaterial>& Material() const { return _material; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial> material);

  void Describe(Fields& fields) override;

 protected:
  Collider();

  void HandleEnable() override;
  void HandleDisable() override;
  void HandleParentChanged() override { Invalidate(); }
  void HandleLayerChanged() override { Invalidate(); }

 private:
  friend class Physics;
  friend class RigidBody;
  friend class TouchTracker;

  // Null when there is nothing to collide with.
  virtual std::shared_ptr<Shape> CreateShape(Vec3 scale, bool mustBeConvex) const = 0;

  ActorPart MakePart(const Pose& frame, bool mustBeConvex);
  void Invalidate();
  void Withdraw();
  void Place();
  void FollowNode();

  bool _isTrigger = false;
  Vec3 _center;
  std::shared_ptr<PhysicsMaterial> _material;

  std::shared_ptr<Shape> _shape;
  Vec3 _shapeScale;
  bool _isShapeConvex = false;

  // A collider either is part of a body's actor or has one of its own.
  Ref<RigidBody> _owner;
  std::unique_ptr<Actor> _actor;
  uint32_t _poseVersion = 0;
  bool _isStale = false;
  // Tells one spell of being enabled from the next.
  uint64_t _serial = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return _size; }

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Shape> CreateShape(Vec3 scale, bool mustBeConvex) const override;

  Vec3 _size{1};
};

class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Shape> CreateShape(Vec3 scale, bool mustBeConvex) const override;

  float _radius = 0.5f;
};

}  // namespace vantor
