// Mistakes in the road's templates that would break the game without any error.

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer_table.h"
#include "road/components/destroy_by_timer.h"
#include "road/layers.h"
#include "road/obstacles/level_obstacle.h"
#include "road/railroad/railroad_barrier.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/vehicles/configs/chaser_movement_config.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/vehicle_vantor.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::IsEmpty;

// Inactive nodes are searched too, so a part that starts switched off is still checked.
template <class T>
std::vector<Ref<T>> All(const Node& root) {
  return root.GetComponentsInChildren<T>(Search::IncludeInactive);
}

int Layer(std::string_view name) { return LayerTable::Get().IndexOf(name); }

// MeetMask gives one bit for each layer that collides with the first, and the second layer is
// looked up among those bits.
bool Meet(int first, int second) {
  return LayerMask{LayerTable::Get().MeetMask(first)}.Contains(second);
}

// Walks the 32 possible layer indices and returns names, so a failed match prints which layer is
// extra or absent.
std::vector<std::string> LayersMetBy(int layer) {
  std::vector<std::string> names;
  for (int other = 0; other < 32; ++other) {
    if (Meet(layer, other)) names.push_back(LayerTable::Get().NameOf(other));
  }
  return names;
}

// Solid, and in the way of the player and of road cars without being taken for the ground.
void ExpectKnockable(const Node& node) {
  const auto colliders = All<Collider>(node);
  // Without this a node with no colliders would pass, since the loop below would have nothing to
  // check.
  EXPECT_FALSE(colliders.empty());
  for (const Ref<Collider>& collider : colliders) {
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_TRUE(Meet(collider->Layer(), Layers::Player()));
    EXPECT_TRUE(Meet(collider->Layer(), Layers::Other()));
    EXPECT_FALSE(Mask::BridgeAndDefault().Contains(collider->Layer()));
  }
}

class ShippedTemplates : public testing::Test {
 protected:
  EngineHarness _engine;
};

// The layers of live vehicles and wrecks are matched as supersets, so they may meet more than is
// listed. The passive ones are matched exactly, so a single extra pair switched on in the layer
// table fails here.
TEST_F(ShippedTemplates, TheLayersMeetWhatTheyMustAndThePassiveOnesNothingElse) {
  const std::vector<int> live = {Layers::Player(), Layers::Other(), Layers::Train(),
                                 Layers::Chaser()};
  for (const int vehicle : live) {
    EXPECT_THAT(LayersMetBy(vehicle), testing::IsSupersetOf({"Default", "Bridge", "Death",
                                                             "VehicleOther", "VehicleTrain"}));
  }
  EXPECT_TRUE(Meet(Layers::Player(), Layers::Chaser()));
  EXPECT_THAT(LayersMetBy(Layers::Crashed()),
              testing::IsSupersetOf(
                  {"Default", "Bridge", "VehiclePlayer", "VehicleOther", "VehicleTrain"}));

  EXPECT_THAT(LayersMetBy(Layers::Reward()), testing::ElementsAre("VehiclePlayer"));
  EXPECT_THAT(LayersMetBy(Layers::Garage()), IsEmpty());
  for (const int debris : {Layers::Parallel(), Layer("CrashedObstacles")}) {
    EXPECT_THAT(LayersMetBy(debris), testing::UnorderedElementsAre("Default", "Bridge"));
  }
}

TEST_F(ShippedTemplates, TrafficIsSolidUnderOneParentAndEveryTrainCanDissolve) {
  const auto vehicles = Content::Load<VehiclesConfig>("Configs/VehiclesConfig");
  const auto models = Content::Load<VantorModelsConfig>("Configs/VantorModelsConfig");

  for (const bool isTrain : {false, true}) {
    const VehicleVantor& view = *vehicles->GetLogicTemplate(isTrain);
    EXPECT_FALSE(view.IsMe());
    EXPECT_FALSE(view.Rigidbody()->IsRotationFrozen());
    // The logic template brings no colliders of its own. The solid shapes come with the models
    // checked below.
    EXPECT_THAT(All<Collider>(view.GetNode()), IsEmpty());

    for (const Ref<Node>& model : models->Models(isTrain)) {
      SCOPED_TRACE(model->Name());
      const auto colliders = All<Collider>(*model);
      // This has to stop the test, because front() is called on the list in the loop.
      ASSERT_FALSE(colliders.empty());
      for (const Ref<Collider>& collider : colliders) {
        EXPECT_FALSE(collider->IsTrigger());
        // The first collider's parent is the yardstick, so a collider nested one level deeper than
        // the others fails.
        EXPECT_TRUE(collider->GetNode().Parent() == colliders.front()->GetNode().Parent());
      }

      // Cars are not asked for the property. For a train, one renderer whose material lacks it is
      // enough to fail.
      if (!isTrain) continue;
      for (const Ref<Renderer>& renderer : All<Renderer>(*model)) {
        EXPECT_TRUE(renderer->SharedMaterial()->HasProperty("_Clip"));
      }
    }
  }
}

TEST_F(ShippedTemplates, NeitherTheShieldNorTheReviveFieldGetsInTheWay) {
  const auto vehicles = Content::Load<VehiclesConfig>("Configs/VehiclesConfig");
  const Node& shield = *vehicles->PlayerLogicTemplate()->Shield();
  EXPECT_FALSE(shield.IsActive());
  EXPECT_THAT(All<Collider>(shield), IsEmpty());

  const Node& field = *vehicles->FieldTemplate();
  // With a timer on it the field would remove itself during the run, while it is expected to last
  // until a restart.
  EXPECT_THAT(All<DestroyByTimer>(field), IsEmpty());
  for (const Ref<Collider>& collider : All<Collider>(field)) EXPECT_TRUE(collider->IsTrigger());
}

TEST_F(ShippedTemplates, ThePursuerIsOnItsLayerAndSlowsDownWhenNear) {
  EXPECT_EQ(Content::LoadTemplate("Props/Pursuer")->Layer(), Layers::Chaser());
  const auto configs = Content::Load<VehiclesConfigsProvider>("Configs/VehiclesConfigsProvider");
  // The value is a signed change of speed: zero would leave the pursuer as fast as before, and a
  // positive one would speed it up near its target.
  EXPECT_LT(configs->ChaserMovementConfig()->SpeedReduction(), 0);
}

TEST_F(ShippedTemplates, EveryObstacleCanBeKnockedAside) {
  // Counts what was really checked, so that an empty folder or a renamed component cannot let the
  // test pass.
  int obstacles = 0;
  for (const std::string& path : Content::List("Props", ".json")) {
    SCOPED_TRACE(path);
    // The folder also holds animations.
    const auto root = Content::ReadJson(path).value().As<DictionaryPtr>();
    if (!root->Contains("components") && !root->Contains("include")) continue;

    for (const auto& obstacle : All<LevelObstacle>(*Content::LoadTemplate(path))) {
      ExpectKnockable(obstacle->GetNode());
      // Layers that do not meet pass through each other, so an obstacle that did not meet Default
      // would sink through whatever lies on that layer.
      EXPECT_TRUE(Meet(obstacle->GetNode().Layer(), Layers::Default()));
      ++obstacles;
    }
  }
  EXPECT_GT(obstacles, 0);
}

TEST_F(ShippedTemplates, ABarrierSensesTrainsAtItsRootAndItsPartsWaitToBeHit) {
  const auto barrier = Content::LoadTemplate<RailroadBarrier>("Props/Barrier");
  // Looks at the root node alone. The trigger must be there and not on a part.
  const auto trigger = barrier->GetNode().GetComponent<Collider>();
  EXPECT_TRUE(trigger->IsTrigger());
  EXPECT_TRUE(Meet(trigger->Layer(), Layers::Train()));
  // DeltaAngle takes the shorter way round, so 359.995 degrees counts as 0.005 away from zero and
  // passes.
  EXPECT_NEAR(DeltaAngle(barrier->BarrierTransform()->LocalEulerAngles().z, 0), 0, 0.01f);

  ASSERT_FALSE(barrier->Parts().empty());
  for (const auto& part : barrier->Parts()) {
    const Node& node = part->GetNode();
    ExpectKnockable(node);
    // A kinematic body ignores gravity and pushes, so the part stays in place until something
    // switches that off.
    EXPECT_TRUE(node.GetComponent<RigidBody>()->IsKinematic());
    // The root trigger has to notice a train, but the parts must let it through, or a passing
    // train would knock the barrier down.
    EXPECT_FALSE(Meet(node.Layer(), Layers::Train()));
    // A restore gives only the part's own node its layer back.
    EXPECT_EQ(All<Collider>(node).size(), node.GetComponents<Collider>().size());
  }
}

}  // namespace
}  // namespace vantor
