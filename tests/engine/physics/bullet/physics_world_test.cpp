/*
 * Casts rays at boxes placed directly in the physics world and checks the actor, point, distance
 * and normal of each hit, then checks that Bullet's memory comes from the small heap. The fixture
 * keeps the actors in the order they were added, and the ray test finds the expected one by that
 * order.
 */
#include "engine/physics/bullet/physics_world.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/small_heap.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/shape.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

struct Box {
  Vec3 size;
  Pose pose;
};

// Fixed boxes straight in Bullet's world, without a scene.
class PhysicsWorldTest : public testing::Test {
 protected:
  // Returns its own argument, which may be a temporary, so the caller must copy the box in the
  // same statement, as the test below does.
  const Box& Add(const Box& box) {
    Actor::Description description;
    description.parts.push_back({.shape = Shape::Box(box.size)});
    _actors.push_back(std::make_unique<Actor>(_world, _actors.size()));
    _actors.back()->Build(std::move(description), box.pose);
    return box;
  }

  // How far out of the box a point is, in shares of its half size: 1 on the surface.
  static float Reach(const Box& box, Vec3 point) {
    // Brings the point into the box's frame, where the largest share decides. For the ground, (10,
    // 0, 100) becomes (10, 3, 0), which gives shares of 0.05, 1 and 0: on the surface.
    const Vec3 local = glm::abs(Pose{point, {}}.RelativeTo(box.pose).position);
    const Vec3 share = local / (box.size / 2.0f);
    return std::max({share.x, share.y, share.z});
  }

  // Only for the layer table.
  EngineHarness _harness;
  // Declared before the actors, which are built on it, so that it is destroyed after them.
  PhysicsWorld _world;
  std::vector<std::unique_ptr<Actor>> _actors;
};

TEST_F(PhysicsWorldTest, EveryRayMeetsABoxOnItsSurface) {
  // Spans x from -200 to 200, y from -6 to 0 and z from -150 to 350; the cases below are measured
  // from these faces.
  const Box ground = Add({{400, 6, 500}, {{0, -3, 100}, {}}});
  const Box deck = Add({{8, 2, 30}, {{3, 4, 5}, FromEuler({10, 30, 5})}});

  struct Case {
    const char* name;
    Ray ray;
    float length;
    const Box* hits;
  };
  // The slanting ray needs about 3.74 of its 5 to come down by 2. A ray that begins inside a box
  // is expected to hit nothing.
  const Case cases[] = {
      {"in the middle of a wide box", {{10, 0.7f, 100}, -kUp}, 0.85f, &ground},
      {"near its corner", {{199, 0.7f, 349}, -kUp}, 0.85f, &ground},
      {"slanting", {{-50, 2, 60}, Normalized(Vec3(1, -2, 3))}, 5, &ground},
      {"up into the floor from below", {{0, -10, 0}, kUp}, 5, &ground},
      {"sideways into its end", {{0, -1, 360}, -kForward}, 20, &ground},
      {"onto a turned, tilted box above the other", {{3, 10, 5}, -kUp}, 20, &deck},
      {"into the turned box from its side", {{-10, 4, 5}, kRight}, 20, &deck},
      {"past the turned box to the other", {{12, 10, 5}, -kUp}, 20, &ground},
      {"short of the floor", {{10, 2, 100}, -kUp}, 1.5f, nullptr},
      {"beside the floor", {{201, 0.5f, 100}, -kUp}, 5, nullptr},
      {"from inside", {{10, -1, 100}, -kUp}, 5, nullptr},
  };
  for (const Case& c : cases) {
    for (const auto targets :
         {PhysicsWorld::RayTargets::FixedScenery, PhysicsWorld::RayTargets::All}) {
      SCOPED_TRACE(testing::Message()
                   << c.name << (targets == PhysicsWorld::RayTargets::All ? ", all" : ", scenery"));
      const auto hit = _world.Raycast(c.ray, c.length, {}, targets);
      ASSERT_EQ(hit.has_value(), c.hits != nullptr);
      if (!c.hits) continue;

      // The comparison serves as the index: 0 for the ground, 1 for the deck, in the order they
      // were added.
      EXPECT_EQ(hit->actor, _actors[c.hits == &deck].get());
      EXPECT_NEAR(Reach(*c.hits, hit->point), 1, 1e-5f);
      EXPECT_NEAR(glm::distance(c.ray.origin + c.ray.direction * hit->distance, hit->point), 0,
                  1e-4f);
      // Square to one of the box's faces, and facing the ray.
      const Vec3 local = glm::abs(glm::inverse(c.hits->pose.rotation) * hit->normal);
      // In the box's frame the normal of a face has one component of 1; one leaning evenly over an
      // edge would reach only 0.71.
      EXPECT_NEAR(std::max({local.x, local.y, local.z}), 1, 1e-5f);
      EXPECT_LT(glm::dot(hit->normal, c.ray.direction), 0);
    }
  }
}

// Each test runs in a process of its own, so this shape is the first thing of Bullet's made in it.
TEST(BulletHeap, EveryBlockOfBulletsComesFromTheSmallHeapFromItsFirstObjectOn) {
  const std::size_t beforeShape = SmallHeap::TakenCount();
  const std::shared_ptr<Shape> first = Shape::Box({1, 1, 1});
  EXPECT_GT(SmallHeap::TakenCount(), beforeShape);
  const std::size_t beforeWorld = SmallHeap::TakenCount();
  const PhysicsWorld world;
  // Building a world must take more than five blocks, so a single one from the small heap is not
  // enough to pass.
  EXPECT_GT(SmallHeap::TakenCount(), beforeWorld + 5);
}

}  // namespace
}  // namespace vantor
