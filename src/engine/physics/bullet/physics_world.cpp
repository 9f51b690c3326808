#include "engine/physics/bullet/physics_world.h"

#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/bullet_heap.h"
#include "engine/physics/bullet/convert.h"

namespace vantor {

namespace {

// The pools spill over to the heap, and Bullet's default sizes take several megabytes.
constexpr int kPooledPairs = 512;

// How far a moving body's bounds in the broadphase reach ahead of it, in shares of its half size,
// so that a car files them anew in the tree every few steps rather than every step. Twice as much
// would reach down to the road under a car and pair the two for nothing.
constexpr float kBoundsLead = 0.25f;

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
    return (Actor::Of(ObjectOf(*proxy)).Layers() & layers.bits) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isInWorld) override {
    const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    const ActorPart& hitPart = Actor::Of(*result.m_collisionObject).Part(index);
    if (!layers.Contains(hitPart.layer)) return m_closestHitFraction;
    part = &hitPart;
    return ClosestRayResultCallback::addSingleResult(result, isInWorld);
  }

  LayerMask layers;
  const ActorPart* part = nullptr;
};

// Exact, in the box's frame. Bullet's convex cast closes in on a face from the box's corners, so on
// a wide box it takes more steps the farther the ray is from them, and stops a few centimetres
// short. Like Bullet, it sees nothing from a ray that starts inside.
void CastAgainstBox(const btCollisionObject& object, const btBoxShape& box, ClosestHit& closest) {
  const btTransform& frame = object.getWorldTransform();
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar fraction = closest.m_closestHitFraction;
  btVector3 inward;
  if (!btRayAabb(frame.invXform(closest.m_rayFromWorld), frame.invXform(closest.m_rayToWorld),
                 -half, half, fraction, inward) ||
      inward.isZero() || !(fraction < closest.m_closestHitFraction)) {
    return;
  }
  btCollisionWorld::LocalRayResult result(&object, nullptr, frame.getBasis() * -inward, fraction);
  closest.addSingleResult(result, true);
}

// Any object that the ray may meet.
void CastAgainst(btCollisionObject& object, ClosestHit& closest) {
  if (!closest.needsCollision(object.getBroadphaseHandle())) return;
  const btCollisionShape& shape = *object.getCollisionShape();
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return CastAgainstBox(object, static_cast<const btBoxShape&>(shape), closest);
  }
  const btMatrix3x3& upright = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(upright, closest.m_rayFromWorld),
                                  btTransform(upright, closest.m_rayToWorld), &object, &shape,
                                  object.getWorldTransform(), closest);
}

// Every object along the ray in the world's own tree, so that all rays meet a box alike.
struct WorldRay : btBroadphaseRayCallback {
  explicit WorldRay(ClosestHit& hit) : closest(hit) {
    const btVector3 along = hit.m_rayToWorld - hit.m_rayFromWorld;
    const btVector3 direction = along.normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(along);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (closest.m_closestHitFraction == 0) return false;
    CastAgainst(ObjectOf(*proxy), closest);
    return true;
  }

  ClosestHit& closest;
};

// The fixed objects alone. Every wheel casts a ray each step, and in the world's own tree that ray
// would have to pass all the traffic.
class SceneryTree {
 public:
  void Place(btCollisionObject& object) {
    if (Actor::Of(object).GetKind() != Actor::Kind::Fixed) return;
    Remove(object);
    const btBroadphaseProxy& bounds = *object.getBroadphaseHandle();
    _leaves[&object] =
        _tree.insert(btDbvtVolume::FromMM(bounds.m_aabbMin, bounds.m_aabbMax), &object);
  }

  void Remove(const btCollisionObject& object) {
    if (const auto leaf = _leaves.extract(&object)) _tree.remove(leaf.mapped());
  }

  void Cast(ClosestHit& closest) const {
    struct Tester : btDbvt::ICollide {
      explicit Tester(ClosestHit& hit) : closest(hit) {}
      using ICollide::Process;
      void Process(const btDbvtNode* leaf) override {
        CastAgainst(*static_cast<btCollisionObject*>(leaf->data), closest);
      }
      ClosestHit& closest;
    } tester(closest);
    btDbvt::rayTest(_tree.m_root, closest.m_rayFromWorld, closest.m_rayToWorld, tester);
  }

 private:
  btDbvt _tree;
  std::unordered_map<const btCollisionObject*, btDbvtNode*> _leaves;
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

// A bouncy thing bounces off anything, not only off what is as bouncy as itself.
btScalar CombinedRestitution(const btCollisionObject* first, const btCollisionObject* second) {
  return std::max(first->getRestitution(), second->getRestitution());
}

}  // namespace

struct PhysicsWorld::Native {
  PairFilter filter;
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  SceneryTree scenery;
};

PhysicsWorld::PhysicsWorld() : _native(MakeBullet<Native>()) {
  gCalculateCombinedRestitutionCallback = &CombinedRestitution;
  _native->world.getPairCache()->setOverlapFilterCallback(&_native->filter);
  _native->world.setForceUpdateAllAabbs(false);
  _native->broadphase.setVelocityPrediction(kBoundsLead);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(btRigidBody& object) {
  _native->world.addRigidBody(&object);
  _native->scenery.Place(object);
  WakeAround(object);
}

void PhysicsWorld::Remove(btRigidBody& object) {
  WakeAround(object);
  _native->scenery.Remove(object);
  _native->world.removeRigidBody(&object);
}

void PhysicsWorld::UpdateBounds(btRigidBody& object) {
  _native->world.updateSingleAabb(&object);
  _native->scenery.Place(object);
}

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
  if (targets == RayTargets::FixedScenery) {
    _native->scenery.Cast(closest);
  } else {
    WorldRay all(closest);
    _native->broadphase.rayTest(from, to, all);
  }
  if (!closest.hasHit()) return std::nullopt;
  return Hit{&Actor::Of(*closest.m_collisionObject), closest.part,
             FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
             closest.m_closestHitFraction * length};
}

}  // namespace vantor
