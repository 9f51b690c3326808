/*
 * Checks particle systems and trails on a frame clock that the tests advance themselves. A test
 * builds its effect from JSON fields through Spawn, runs frames of a chosen length, then compares
 * particle counts or the bounds of the drawn quads, which Extent gathers from a fresh draw list.
 */
#include <gtest/gtest.h>

#include "engine/render/batch_2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class RenderEffects : public testing::Test {
 protected:
  template <class T>
  Ref<T> Spawn(const std::string& fields, const Ref<Node>& parent = {}) {
    const auto node = harness.Spawn(
        R"({"components": {")" + TypeName<T>() + R"(": {"material": {}, )" + fields + "}}}",
        parent);
    return node->template GetComponent<T>();
  }

  // Of all that the renderer draws.
  static Bounds Extent(Renderer& renderer) {
    DrawList list;
    // Brings points up to 1000 units from the origin into the clip range of -1 to 1, so effects
    // placed at 50 or 100 stay in view.
    list.Begin({.viewProjection = glm::scale(Mat4(1), Vec3(1e-3f))});
    renderer.Submit(list);
    std::vector<Vec3> corners;
    for (const SceneVertex& vertex : list.QuadVertices()) corners.push_back(vertex.position);
    return Bounds::Around(corners);
  }

  EngineHarness harness;
};

TEST_F(RenderEffects, EmissionDoesNotDependOnTheFrameRateAndEndsWithItsDuration) {
  for (float frame : {0.01f, 0.25f}) {
    const auto system = Spawn<ParticleSystem>(
        R"("delay": 0.6, "duration": 1, "burst": 5, "rate": 10.5, "lifetime": 2)");
    harness.RunFrames(RoundToInt(0.5 / frame), frame);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Emission has now run from 0.6 s to 1.6 s: the burst of 5 and the whole part of 10.5 make 15.
    // With a lifetime of 2 s none has died yet.
    harness.RunFrames(RoundToInt(1.5 / frame), frame);
    EXPECT_EQ(system->ParticleCount(), 15);
    harness.RunSeconds(2);
    EXPECT_FALSE(system->IsPlaying());
  }
}

TEST_F(RenderEffects, AReusedEffectBurstsOnceWhereItIsPutWithItsChildren) {
  const auto system = Spawn<ParticleSystem>(R"("burst": 3, "speed": 0)");
  Node& node = system->GetNode();
  const auto child = Spawn<ParticleSystem>(R"("burst": 2, "playOnEnable": false)", &node);
  harness.RunFrames();
  EXPECT_EQ(child->ParticleCount(), 0);

  node.SetActive(false);
  node.SetActive(true);
  // Re-enabling and playing in the same frame must still give one burst, 3 and not 6. The child
  // starts through its parent's Play alone.
  system->Play();
  node.SetPosition({50, 0, 0});
  harness.RunFrames();
  EXPECT_EQ(system->ParticleCount(), 3);
  EXPECT_EQ(child->ParticleCount(), 2);

  node.SetPosition({90, 0, 0});
  EXPECT_FLOAT_EQ(Extent(*system).center.x, 50);
}

TEST_F(RenderEffects, InterfaceParticlesFollowTheirNodeAndPlayTheChosenRowOfTheSheet) {
  const auto system = Spawn<ParticleSystem>(R"("space": "Interface", "burst": 1, "speed": 0,
      "size": 10, "sheet": {"columns": 4, "rows": 4})");
  system->SetSheetRow(2);
  system->SetSheetCycleCount(3);
  harness.RunFrames(3, 0.225f);
  system->GetNode().SetPosition({100, 200, 0});
  system->GetNode().SetLocalScale(Vec3(2));

  Batch2D batch;
  system->DrawFlat(batch);
  ASSERT_EQ(batch.Vertices().size(), 4u);
  const Vertex2D upperLeft = batch.Vertices()[3];
  // Size 10 under scale 2 puts the corner 10 left of and 10 above (100, 200). The uv is column 1,
  // row 2 of the 4 by 4 sheet, counted from zero.
  EXPECT_EQ(upperLeft.position, Vec2(90, 210));
  EXPECT_EQ(upperLeft.uv, Vec2(0.25f, 0.5f));
  EXPECT_EQ(Extent(*system).extents, Vec3(0));
}

TEST_F(RenderEffects, ATrailCoversItsLastMomentsAndAClearedOneDoesNotBridgeAJump) {
  const auto trail = Spawn<TrailRenderer>(R"("lifetime": 1, "width": 2, "minDistance": 3)");
  const auto drive = [&](float from, int steps) {
    for (int i = 0; i <= steps; ++i) {
      trail->GetNode().SetPosition({0, 0, from + i});
      harness.RunFrames(1, 0.1f);
    }
  };

  drive(0, 25);
  // The node moves 1 unit per 0.1 s, so a lifetime of 1 s keeps the last 10 units, z 15 to 25.
  // Width 2 reaches 1 to either side.
  EXPECT_LT(glm::distance(Extent(*trail).Min(), {-1, 0, 15}), 0.01f);
  EXPECT_LT(glm::distance(Extent(*trail).Max(), {1, 0, 25}), 0.01f);
  EXPECT_LE(trail->PointCount(), 6);

  trail->Clear();
  drive(100, 2);
  // A segment left over from before the jump would pull the minimum back to 25.
  EXPECT_FLOAT_EQ(Extent(*trail).Min().z, 100);

  harness.RunSeconds(1.1f);
  EXPECT_EQ(Extent(*trail).extents, Vec3(0));
}

}  // namespace
}  // namespace vantor
