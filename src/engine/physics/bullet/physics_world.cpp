#include "engine/physics/bullet/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"

namespace vantor {

namespace {

// The pools spill over to the heap, and Bullet's default sizes take several megabytes.
constexpr int kPooledPairs = 512;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return Actor::Of(ObjectOf(*a)).Meets(Actor::Of(ObjectOf(*b)));
  }
};

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    btCollisionObject& object = ObjectOf(*proxy);
    if (!object.isActive() && source->Meets(Actor::Of(object))) object.activate();
    return true;
  }

  const Actor* source = nullptr;
};

struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Actor& actor = Actor::Of(ObjectOf(*proxy));
    if (isSceneryOnly && actor.GetKind() != Actor::Kind::Fixed) return false;
    return (actor.Layers() & layers.bits) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isInWorld) override {
    const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    const ActorPart& hitPart = Actor::Of(*result.m_collisionObject).Part(index);
    if (!layers.Contains(hitPart.layer)) return m_closestHitFraction;
    part = &hitPart;
    return ClosestRayResultCallback::addSingleResult(result, isInWorld);
  }

  LayerMask layers;
  bool isSceneryOnly = false;
  const ActorPart* part = nullptr;
};

const btManifoldPoint& DeepestPoint(const btPersistentManifold& manifold) {
  const btManifoldPoint* deepest = &manifold.getContactPoint(0);
  for (int i = 1; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < deepest->getDistance()) deepest = &point;
  }
  return *deepest;
}

// The solver can stop a body a hair short of what it runs into.
bool IsTouching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() <= 0 || point.getAppliedImpulse() > 0) return true;
  }
  return false;
}

}  // namespace

struct PhysicsWorld::Native {
  PairFilter filter;
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : _native(std::make_unique<Native>()) {
  _native->world.getPairCache()->setOverlapFilterCallback(&_native->filter);
  _native->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(btRigidBody& object) {
  _native->world.addRigidBody(&object);
  WakeAround(object);
}

void PhysicsWorld::Remove(btRigidBody& object) {
  WakeAround(object);
  _native->world.removeRigidBody(&object);
}

void PhysicsWorld::UpdateBounds(btRigidBody& object) { _native->world.updateSingleAabb(&object); }

void PhysicsWorld::WakeAround(const btRigidBody& object) {
  if (!object.hasContactResponse()) return;
  Waker waker;
  waker.source = &Actor::Of(object);
  const btBroadphaseProxy& bounds = *object.getBroadphaseProxy();
  _native->broadphase.aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, waker);
}

void PhysicsWorld::Step(float seconds) { _native->world.stepSimulation(seconds, 0); }

const std::vector<PhysicsWorld::Overlap>& PhysicsWorld::CollectOverlaps() {
  _overlaps.clear();
  for (int i = 0; i < _native->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_native->dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;

    const btManifoldPoint& point = DeepestPoint(manifold);
    const Actor& a = Actor::Of(*manifold.getBody0());
    const Actor& b = Actor::Of(*manifold.getBody1());
    _overlaps.push_back({{&a, &b},
                         {&a.Part(point.m_index0), &b.Part(point.m_index1)},
                         FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) / 2),
                         IsTouching(manifold)});
  }
  return _overlaps;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Raycast(const Ray& ray, float length,
                                                       LayerMask layers, RayTargets targets) const {
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.origin + ray.direction * length);
  if (!(length > 0) || from == to) return std::nullopt;

  ClosestHit closest(from, to);
  closest.layers = layers;
  closest.isSceneryOnly = targets == RayTargets::FixedScenery;
  _native->world.rayTest(from, to, closest);
  if (!closest.hasHit()) return std::nullopt;
  return Hit{&Actor::Of(*closest.m_collisionObject), closest.part,
             FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
             closest.m_closestHitFraction * length};
}

}  // namespace vantor
