/*
 * Checks the car shown in the garage and the stand that turns it. Setting a unit puts a fresh copy
 * of its model in the showroom with preview shading and layer, replacing the one before, while an
 * unknown id leaves the current model in place. The stand is tested alone, with drag points fed in
 * by hand.
 */
#include "screens/garage/preview/unit_preview.h"

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "road/layers.h"
#include "screens/garage/preview/object_rotation_by_input.h"
#include "screens/garage/preview/wheel_torque_preview.h"
#include "support/services/data_harness.h"

namespace vantor {
namespace {

class UnitPreviewTest : public testing::Test {
 protected:
  UnitPreviewTest() { preview->Construct(&game.Data()); }

  Shading ShadingOf(Node& part) const {
    return part.GetComponentInChildren<MeshRenderer>()->SharedMaterial()->Shader()->Shading();
  }

  EngineHarness engine;
  DataHarness game{engine};
  Ref<Node> showroom = Instantiate(Content::LoadTemplate("Scene/Garage"));
  Ref<UnitPreview> preview = showroom->GetComponent<UnitPreview>();
};

TEST_F(UnitPreviewTest, RelightsItsOwnCopyOfTheCarAndKeepsItForAnUnknownId) {
  preview->Set("vehicles.taxi");
  const Ref<Node> first = preview->Model();
  preview->Set(preview->Unit());
  // The replaced model is looked at only after a frame; its reference then reads as empty.
  engine.RunFrames();
  EXPECT_FALSE(first);

  Node& model = *preview->Model();
  EXPECT_EQ(model.Find("body")->Layer(), Layers::Garage());
  EXPECT_EQ(ShadingOf(*model.Find("body")), Shading::Preview);
  EXPECT_EQ(ShadingOf(*model.Find("characters")), Shading::Preview);
  // The template must stay as it was, since other copies of the car are made from it.
  EXPECT_EQ(ShadingOf(*Content::LoadTemplate("Vehicles/Models/taxi")->Find("body")), Shading::Lit);
  EXPECT_FALSE(model.GetComponentInChildren<WheelTorquePreview>());

  preview->Set("vehicles.none");
  EXPECT_EQ(preview->Model(), &model);
  EXPECT_EQ(engine.Logged().Count("Try select empty unit"), 1);
}

TEST_F(UnitPreviewTest, ADieselSpinsItsRearWheels) {
  // Differs from the taxi only in name and path, so the spinning wheels cannot come from the
  // model's parts.
  engine.WriteContent("diesel", R"({"name": "diesel", "include": "Vehicles/Models/taxi"})");
  game.Car("taxi")->Reference()->SetTemplatePath("diesel");
  preview->Set(game.Car("taxi"));

  const auto wheels = preview->Model()->GetComponentsInChildren<WheelTorquePreview>();
  ASSERT_EQ(wheels.size(), 2);
  for (const auto& wheel : wheels) EXPECT_LT(wheel->GetNode().LocalPosition().z, 0);
}

TEST(StandTest, FollowsADragWithoutAJumpAndTurnsByItselfAfterwards) {
  EngineHarness engine;
  const Ref<Node> stand = engine.Spawn(R"({"components": {"ObjectRotationByInput": {}}})");
  const auto rotation = stand->GetComponent<ObjectRotationByInput>();
  const auto yaw = [&] { return stand->EulerAngles().y; };
  engine.RunSeconds(1.1f);
  const float idle = yaw();
  EXPECT_NEAR(idle, 5, 0.2f);

  rotation->PointDrag({300, 0, 0});
  engine.RunFrames();
  // The first point only sets where the drag begins: neither its 300 nor the idle turn moves the
  // stand in this frame.
  EXPECT_NEAR(yaw(), idle, 0.01f);
  rotation->PointDrag({400, 0, 0});
  // Only the 100 between the two points counts, at about 12 to a degree.
  EXPECT_NEAR(yaw() - idle, 8.33f, 0.01f);
}

}  // namespace
}  // namespace vantor
