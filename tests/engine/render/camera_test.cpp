/*
 * Checks that a camera's rays, viewport positions and matrices agree with each other, in
 * perspective and orthographic views and for points behind it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "support/engine_harness.h"

namespace vantor {
namespace {

TEST(Camera, AScreenRayLeadsBackToItsPixel) {
  EngineHarness harness;
  for (const std::string isOrthographic : {"false", "true"}) {
    const auto node = harness.Spawn(R"({"position": [3, 20, -9], "rotation": [40, 25, 0],
        "components": {"Camera": {"orthographic": )" +
                                    isOrthographic + "}}}");
    const auto camera = node->GetComponent<Camera>();
    const Ray ray = camera->ScreenRay({135, 720});
    const Vec3 point = ray.origin + ray.direction * 30.0f;
    EXPECT_LT(glm::distance(Vec2(camera->WorldToViewport(point)), Vec2(0.25f, 0.75f)), 1e-4f);

    // Clip space runs from -1 to 1, so the viewport's 0.25 and 0.75 become -0.5 and 0.5 here.
    const Vec4 drawn = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
    EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w, Vec2(-0.5f, 0.5f)), 1e-4f);
  }
}

TEST(Camera, APointBehindItIsMirroredAndHasANegativeDistance) {
  EngineHarness harness;
  harness.Spawn(R"({"components": {"Camera": {"fieldOfView": 90}}})");
  // With 90 degrees the view reaches 10 up at distance 10, so a height of 5 lands at 0.75. At
  // distance -10 the division flips the sign, which gives 0.25.
  EXPECT_LT(glm::distance(Camera::Main()->WorldToViewport({0, 5, 10}), {0.5f, 0.75f, 10}), 1e-4f);
  EXPECT_LT(glm::distance(Camera::Main()->WorldToViewport({0, 5, -10}), {0.5f, 0.25f, -10}), 1e-4f);
}

}  // namespace
}  // namespace vantor
