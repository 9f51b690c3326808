/*
 * Checks the pieces that make a vehicle look alive: animator values, particles, wheels, and the
 * tuning chosen for a model. The first tests dress the player in a bare model that carries just
 * the components under test, then set speeds by hand and read the result. The others need no level
 * and work on a single node or a small config written by the test.
 */
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

class ModelParts : public VehicleRig {
 protected:
  // Gives the player a model with these components. It has no wheels, so it cannot be driven.
  Ref<Node> Wear(std::string_view components) {
    // The level comes first, because it supplies the player that the model is put on.
    LoadLevel(Line({}, {0, 0, 50}));
    // A "." refers to the model's own node. The fragment follows a comma, so it must hold at least
    // one component and end without a comma.
    const Ref<Node> model = _harness.Spawn(
        R"({"components": {"Renderers": {"renderers": ["."]},
                           "MeshRenderer": {"mesh": "Models/Cars/taxi"}, )" +
        std::string(components) + "}}");
    Service().Player()->SetPlayerModel(model);
    return model;
  }
};

TEST_F(ModelParts, TheAnimatorHearsWhetherTheCarAndItsTracksMove) {
  const auto animator = Wear(R"("Animator": {}, "VehicleAnimatorController": {"animator": "."},
                                "TracksController": {"animator": "."})")
                            ->GetComponent<Animator>();
  // A free body without gravity or damping keeps the velocity it is given through the frames that
  // follow.
  Player().Rigidbody().SetKinematic(false);
  Player().Rigidbody().SetUsesGravity(false);
  Player().Rigidbody().SetLinearDamping(0);
  // The two values switch at different speeds: at 0.8 the car counts as moving while its tracks
  // still stand, and at 1 both run. The first case comes again at the end to show that they fall
  // back.
  const struct {
    float speed, isMoving, trackSpeed;
  } cases[] = {{0.05f, 0, 0}, {0.8f, 1, 0}, {1, 1, 3}, {0.05f, 0, 0}};

  for (const auto& expected : cases) {
    Player().SetSpeed(expected.speed);
    Player().Rigidbody().SetVelocity(kForward * expected.speed);
    _harness.RunFrames(2);
    EXPECT_EQ(animator->GetFloat("isMoving"), expected.isMoving) << expected.speed;
    EXPECT_EQ(animator->GetFloat("TrackSpeed"), expected.trackSpeed) << expected.speed;
  }
}

TEST_F(ModelParts, ParticlesFollowTheDirectionAndTheSpeedOfSettingOff) {
  const auto particles =
      Wear(R"("ParticleSystem": {}, "VehicleEffectController": {"particles": ["."]})")
          ->GetComponent<ParticleSystem>();

  for (const auto& [speed, cycles] : {std::pair(5.0f, 4), {12.0f, 6}, {0.15f, 3}}) {
    Player().SetSpeed(speed);
    // The car is already moving here, so this must not change the count chosen when it set off.
    // The 0 that follows makes the next round a new start.
    Player().SetSpeed(8);
    Player().SetSpeed(0);
    EXPECT_EQ(particles->SheetCycleCount(), cycles);
  }
  Player().ChangeDirestion(Direction::Right);
  EXPECT_EQ(particles->SheetRow(), 3);
}

TEST(WheelVisual, SteersWithinItsLockRestsWhileDisabledAndFollowsAgainWhileItsColliderLasts) {
  EngineHarness harness;
  const Ref<Node> node =
      harness.Spawn(R"({"components": {"WheelCollider": {}, "WheelVisual": {}}})");
  WheelVisual& wheel = *node->GetComponent<WheelVisual>();

  // 6 degrees in 0.02 seconds is a rate of 300 a second. A full second would go far past the lock,
  // so the angle ends at 60 and not at the 90 asked for.
  wheel.SetAngle(90, 0.02f);
  EXPECT_NEAR(node->GetComponent<WheelCollider>()->SteerAngle(), 6, 1e-4f);
  wheel.SetAngle(90, 1);
  harness.RunFrames();
  EXPECT_NEAR(wheel.WheelTransform()->EulerAngles().y, 60, 0.01f);

  wheel.SetEnabled(false);
  node->SetPosition(kUp);
  harness.RunFrames();
  EXPECT_EQ(wheel.WheelTransform()->Position(), Vec3());

  wheel.SetEnabled(true);
  harness.RunFrames();
  EXPECT_EQ(wheel.WheelTransform()->Position(), kUp);
  // The visual outlives its collider: it stays where it last was and no longer follows the node.
  DestroyNow(node->GetComponent<WheelCollider>());
  node->SetPosition(Vec3());
  harness.RunFrames();
  EXPECT_EQ(wheel.WheelTransform()->Position(), kUp);
}

TEST(VehiclesConfigsProvider, ACarWithoutTuningOfItsOwnGetsTheDefault) {
  EngineHarness harness;
  harness.WriteContent("Tuning", R"({"container": {
      "items": [{"Key": "van", "Value": {"DefaultTiltAngle": 1}}],
      "DefaultVehicleConfig": {"DefaultTiltAngle": 2}}})");
  const auto provider = Content::Load<VehiclesConfigsProvider>("Tuning");

  // The two angles differ, so the result shows which entry was used: "van" has its own, "bus"
  // falls back to the default.
  EXPECT_EQ(provider->GetConfig("van")->DefaultTiltAngle(), 1);
  EXPECT_EQ(provider->GetConfig("bus")->DefaultTiltAngle(), 2);
}

}  // namespace
}  // namespace vantor
