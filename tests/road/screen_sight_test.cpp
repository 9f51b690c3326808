/*
 * Checks which footprints on the ground a camera shows clear of the interface, and how far along a
 * road a car stays in sight. The camera and canvas are set up with simple numbers, so that the
 * edge of the covering bar can also be worked out on the ground by trigonometry. The sights are
 * then tested just before and just beyond that edge.
 */
#include "support/road/screen_sight.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "road/ways/way.h"
#include "support/canvas_probe.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

// These repeat the position, rotation and field of view of the camera spawned below;
// GroundAtHeightOfPicture() is right only while they agree.
constexpr float kHeight = 40;
constexpr float kBehind = 20;
constexpr float kPitch = 50;
constexpr float kFieldOfView = 55;

// A camera high behind the origin, looking up a straight road along +z, under a bar that covers the
// top quarter of the picture.
class ScreenSightTest : public testing::Test {
 protected:
  ScreenSightTest() {
    _harness.Spawn(R"({"position": [0, 40, -20], "rotation": [50, 0, 0],
        "components": {"Camera": {"fieldOfView": 55, "near": 1, "far": 300}}})");
    _road = _harness
                .Spawn(R"({"components": {"Way": {}}, "children": [
        {"position": [0, 0, -10]}, {"position": [0, 0, 200]}]})")
                ->GetComponent<Way>();
    // The bar's height of 480 canvas units comes to 240 pixels of the picture, as the covers test
    // expects. The faint strip and the inactive image are there to be passed over.
    SpawnCanvas(_harness, R"(
        {"name": "Bar", "components": {"RectTransform": {"anchor": "StretchTop", "size": [0, 480]},
                                       "Image": {}}},
        {"name": "Faint", "components": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 480]},
                                         "Image": {"color": "#FFFFFF40"}}},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {"anchor": "Stretch"},
                                                           "Image": {}}})");
    _harness.RunFrames(1);
  }

  // Where a car-sized footprint at that distance up the road is.
  static Footprint CarAt(float z, float x = 0) { return {{x, z}, {0, 1}, 2.25f, 1}; }

  // Of the ground, from the camera's foot, seen at that height of the picture (0 at the bottom).
  static float GroundAtHeightOfPicture(float fraction) {
    // For 0.75, half the view is tan(27.5°) = 0.521, and half of that lies 14.6° above the
    // camera's axis. The ray then falls at 50 - 14.6 = 35.4° and meets the ground 40 / tan(35.4°)
    // = 56.3 ahead of the camera, which is at z = 36.3. Heights above the middle give a positive
    // angle, hence the subtraction from the pitch.
    const float halfView = std::tan(kFieldOfView * 0.5f * kDegreesToRadians);
    const float belowAxis = std::atan((2 * fraction - 1) * halfView) * kRadiansToDegrees;
    return kHeight / std::tan((kPitch - belowAxis) * kDegreesToRadians) - kBehind;
  }

  EngineHarness _harness;
  Ref<Way> _road;
};

TEST_F(ScreenSightTest, TakesTheOpaqueGraphicsOfTheCanvasesAsCovers) {
  const ScreenSight sight(Camera::Main());

  ASSERT_EQ(sight.Covers().size(), 1u) << "neither the faint strip nor the hidden one covers";
  const Rect bar = sight.Covers()[0];
  // Pixels count from the bottom: 960 - 240 = 720.
  EXPECT_EQ(bar.position, Vec2(0, 720));
  EXPECT_EQ(bar.size, Vec2(540, 240));
}

TEST_F(ScreenSightTest, SeesAFootprintOnlyWhollyInThePictureAndClearOfTheCovers) {
  const ScreenSight sight(Camera::Main());
  const float barEdge = GroundAtHeightOfPicture(0.75f);

  EXPECT_TRUE(sight.Sees(CarAt(10)));
  // The car is 2.25 long to either side of its centre, so its front ends 0.75 before the edge.
  EXPECT_TRUE(sight.Sees(CarAt(barEdge - 3)));
  EXPECT_FALSE(sight.Sees(CarAt(barEdge))) << "half under the bar";
  EXPECT_FALSE(sight.Sees(CarAt(barEdge + 10)));
  EXPECT_FALSE(sight.Sees(CarAt(10, 30))) << "off the side of the picture";
  EXPECT_FALSE(sight.Sees(CarAt(-30))) << "behind the camera";
  // The same place is seen once an empty list replaces the canvases' covers, so it was the bar
  // that hid it.
  EXPECT_TRUE(ScreenSight(Camera::Main(), {}).Sees(CarAt(barEdge + 10)));
}

TEST_F(ScreenSightTest, TheClearReachAlongARoadEndsWhereTheCoverBegins) {
  const ScreenSight sight(Camera::Main());
  const Track road(*_road);
  const Vec2 car(2.25f, 1);
  // The way begins at z = -10, so z = 0 is some way along it and the reaches are taken from there.
  const float origin = road.Locate({0, 0});

  const float reach = sight.ClearReach(road, origin, origin + 150, car) - origin;
  // The front must stay clear, so the centre gets to about 36.3 - 2.25 = 34.
  EXPECT_NEAR(reach, GroundAtHeightOfPicture(0.75f) - car.x, 1.5f);
  // With nothing in the way the reach is the given end, not beyond it.
  EXPECT_EQ(ScreenSight(Camera::Main(), {}).ClearReach(road, origin, origin + 30, car),
            origin + 30);
  EXPECT_EQ(sight.ClearReach(road, origin + 100, origin + 150, car), origin + 100)
      << "not seen where it starts";
}

}  // namespace
}  // namespace vantor
