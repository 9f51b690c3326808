/*
 * Changes the player's car and drives it along a straight road of 300, to check what comes with
 * it: model, stats, sounds, paint, passenger, score and skid marks. A test acts through the
 * service's events or through the held touch, then reads the outcome from the player, the pool or
 * the scene. The fixture loads the road before each test, and a test that wants another level
 * loads it over that one.
 */
#include "data/cars/data_color_vantor.h"
#include "data/cars/data_unit_vantor.h"
#include "data/values/data_resource.h"
#include "engine/content/content.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "road/layers.h"
#include "road/pools/vantor_pool_service.h"
#include "road/vehicles/parts/shield_sizer.h"
#include "road/vehicles/vehicle_vantor.h"
#include "services/saves/data_service.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

class PlayerAddOns : public VehicleRig {
 protected:
  void SetUp() override { LoadLevel(Line({}, {0, 0, 300})); }

  // Finds the model afresh at each call, since a change of car puts another node under the model
  // parent. A reference kept over such a change would still be to the former model.
  Node& Model() {
    return Player().View()->ModelParent()->GetComponentInChildren<ShieldSizer>()->GetNode();
  }

  // Looks at the root's direct children alone, so a mark parented to anything else would not be
  // counted.
  static int CountMarks() {
    const auto nodes = Scene::Root().Children();
    return std::ranges::count_if(nodes, [](auto& node) { return node->Name() == "skidmarks"; });
  }
};

TEST_F(PlayerAddOns, BrowsingChangesTheLookAndSelectingTheStatsAndEngineToo) {
  const float ownTopSpeed = Player().Speed().Max();
  const auto formula = Car("formula");

  Service().ModelChanging(formula);
  EXPECT_EQ(Model().Name(), "formula");
  EXPECT_EQ(Model().Layer(), Layers::Player());
  EXPECT_EQ(Player().View()->Shield()->LocalScale(),
            Model().GetComponent<ShieldSizer>()->ShieldSize());
  EXPECT_EQ(Player().Speed().Max(), ownTopSpeed);
  EXPECT_TRUE(IsSounding("engine_compact"));

  Service().UnitSelected(formula);
  _harness.RunSeconds(1);
  EXPECT_GT(Player().Speed().Max(), ownTopSpeed);
  EXPECT_THAT(_record.previewed, testing::ElementsAre(formula));
  // The formula was shown twice, by browsing and by selecting, yet the list holds two models and
  // not three.
  EXPECT_EQ(Pool().GetList("carModel").size(), 2u);
  EXPECT_TRUE(IsSounding("engine_racer"));
  EXPECT_FALSE(IsSounding("engine_compact"));
}

TEST_F(PlayerAddOns, ACarWithoutAnEngineSoundIsSilentWithoutErrors) {
  const auto car = Car("taxi");
  // Has to come before the selection, which is what meets the empty getter.
  const_cast<SoundGetter&>(car->Reference()->Engine()) = {};

  Service().UnitSelected(car);
  StartAndHold();
  _harness.RunSeconds(1);
  Player().Crash();

  EXPECT_FALSE(IsSounding("engine_compact"));
  EXPECT_THAT(_harness.Logged().Errors(), testing::IsEmpty());
}

TEST_F(PlayerAddOns, PaintGoesOnThisCarAloneAndComesOffAgain) {
  const auto original = Content::Load<Mesh>("Models/Cars/hatchback");
  // A copy, so that it still holds the old coordinates if painting should write into the loaded
  // mesh.
  const std::vector<Vec2> first = original->Uvs(0);
  const auto shown = [&] {
    return Model().Find("body")->GetComponent<MeshRenderer>()->SharedMesh()->Uvs(0);
  };
  const auto& paints = *PlayerData().CurrentUnit()->Colors();

  Service().SetVehicleColor(paints.GetItem<DataColorVantor>("vehicles.hatchback.colors.3"));
  // Colour 3 shows as the mesh's UV set 2 in the place of set 0. The loaded mesh must keep its own
  // set 0, or other users of it would change colour too.
  EXPECT_EQ(shown(), original->Uvs(2));
  EXPECT_EQ(original->Uvs(0), first);

  Service().SetVehicleColor(paints.Current());
  EXPECT_EQ(shown(), first);
}

TEST_F(PlayerAddOns, EachLevelSeatsExactlyOnePassengerAtRandom) {
  std::set<std::string> seen;
  // With two equally likely figures, twelve levels would draw the same one throughout once in 2^11
  // = 2048 runs.
  for (int level = 0; level < 12; ++level) {
    LoadLevel(Line({}, {0, 0, 10}));
    auto figures = Model().Find("characters/Passenger")->Children();
    std::erase_if(figures, [](const Ref<Node>& figure) { return !figure->IsActiveInHierarchy(); });
    ASSERT_EQ(figures.size(), 1u);
    seen.insert(figures[0]->Name());
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(PlayerAddOns, TheScoreAddsUpOverRunsAndOnlyAFallSetsTheBest) {
  const DataResource& score = *PlayerData().Scores();
  const DataResource& best = *PlayerData().BestScores();
  StartAndHold();
  ASSERT_TRUE(RunUntilZ(50));
  Player().ExplosionHandler({});
  EXPECT_NEAR(score.Value(), 50, 1);
  EXPECT_EQ(best.Value(), 0);

  Restart();
  GameLoop().GameStart();
  ASSERT_TRUE(RunUntilZ(30));
  Player().Crash();
  // 50 from the first run and 30 from this one; the tolerance is wider because both runs add their
  // error.
  EXPECT_NEAR(score.Value(), 80, 1.5);
  EXPECT_EQ(best.Value(), score.Value());
}

TEST_F(PlayerAddOns, TheScoreStaysAtZeroBehindTheStartLine) {
  Player().SetDistance(-0.01f);
  EXPECT_EQ(PlayerData().Scores()->Value(), 0);
}

TEST_F(PlayerAddOns, BrakingLeavesAMarkThatGoesWithTimeOrARestart) {
  StartAndHold();
  // So short a hold leaves the car too slow to squeal, though braking still draws a mark.
  _harness.RunSeconds(0.3f);
  LetGo();
  EXPECT_FALSE(IsSounding("brake")) << "squealed at walking pace";
  _harness.RunSeconds(1);
  EXPECT_EQ(CountMarks(), 1);
  _harness.RunSeconds(5);
  EXPECT_EQ(CountMarks(), 0);

  Hold();
  _harness.RunSeconds(2);
  LetGo();
  EXPECT_TRUE(IsSounding("brake"));
  // The tap speeds up and brakes once more, which makes the second mark.
  _harness.Tap({270, 480});
  _harness.RunSeconds(1);
  EXPECT_EQ(CountMarks(), 2);
  Restart();
  EXPECT_EQ(CountMarks(), 0);
}

}  // namespace
}  // namespace vantor
