/*
 * Checks how the gameplay camera's rig follows a target and zooms, using the rig and update
 * service of the real world template. Tests set a target or a zoom on the service, run frames, and
 * compare the rig's position.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "foundations/update_service.h"
#include "road/camera/gameplay_camera_service.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class CameraRig : public testing::Test {
 protected:
  // The members depend on one another in this order: the engine comes first, and the service last,
  // built from the three above it.
  EngineHarness _engine;
  Ref<Node> _world = Instantiate(Content::LoadTemplate("Scene/World"));
  Ref<GameplayCamera> _rig = _world->GetComponentInChildren<GameplayCamera>();
  std::shared_ptr<CameraConfig> _config = Content::Load<CameraConfig>("Configs/CameraConfig");
  GameplayCameraService _camera{*_world->GetComponentInChildren<UpdateService>(), _rig, _config};
};

TEST_F(CameraRig, GlidesToAPointAheadOfItsTargetWithoutOvershootingOrTurning) {
  _config->Speed = 10;
  _config->Offset = 3;
  _camera.FollowTargetForce();
  const Ref<Node> car = _engine.Spawn(R"({"position": [57, 0, 0], "rotation": [0, 90, 0]})");
  _camera.SetTarget(car);

  // The goal is x = 57 + 3 = 60. At speed 10 a frame of 1/60 second covers a sixth of the way, to
  // 10. The next, of 0.2 seconds, would cover twice the way and must stop at 60.
  _engine.RunFrames();
  EXPECT_NEAR(_rig->WorldPosition().x, 10, 0.01f);
  _engine.RunFrames(1, 0.2f);
  EXPECT_NEAR(_rig->WorldPosition().x, 60, 0.01f);
  EXPECT_EQ(_rig->GetNode().Rotation(), Quat());

  DestroyNow(car);
  // The target is gone by now, and following it must log no error.
  _camera.FollowTargetForce();
  _engine.RunFrames();
  EXPECT_TRUE(_engine.Logged().Errors().empty());
}

TEST_F(CameraRig, ANewZoomCompletesTheOneBeforeAndAForcedOneLeavesNoTween) {
  _camera.ZoomIn(false);
  _camera.ZoomOut(false);
  // Starting the second zoom puts the first at its end at once.
  EXPECT_EQ(_rig->ComponentLocalPosition(), _config->ZoomInPosition);
  _engine.RunSeconds(_config->ZoomOutDuration + 0.1f);
  EXPECT_EQ(_rig->ComponentLocalPosition(), _config->ZoomOutPosition);

  _camera.ZoomIn(false);
  _engine.RunFrames(5);
  // Forced in the middle of a zoom; a tween left running would pull the rig away again within the
  // second.
  _camera.ZoomOut(true);
  _engine.RunSeconds(1);
  EXPECT_EQ(_rig->ComponentLocalPosition(), _config->ZoomOutPosition);
}

}  // namespace
}  // namespace vantor
