/*
 * Drives or places the player beside other vehicles and checks which passes charge the ability and
 * what a full charge does. The first three tests go through physics and a running game, with
 * vehicles parked or sent along short ways. The last two call the ability service directly, which
 * lets them set the player's exact z for each try.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "road/vehicles/vehicle_vantor.h"
#include "services/ability/ability_service.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

class NearMiss : public VehicleRig {
 protected:
  void SetUp() override { LoadLevel(Line({}, {0, 0, 300})); }

  // A speed of 0 keeps the car standing at the first point. The second only gives its way a
  // direction along the road.
  void ParkAlongRoad(float x, float z) { SendCar({{x, 0, z}, {x, 0, z + 50}}, 0); }
  float Charge() { return Ability().AbilityCounter().Current(); }
};

TEST_F(NearMiss, ThreeCloseCarsRaiseAShieldThatFadesAndEnds) {
  for (const float z : {40, 60, 80, 100}) ParkAlongRoad(2.8f, z);
  // In the next lane and nearest the start, so it is passed first and must leave the charge at 0.
  ParkAlongRoad(-3.8f, 20);
  const VehicleVantor& view = *Player().View();
  const auto alpha = [&] { return view.ShieldRenderer()->SharedMaterial()->Color().a; };
  StartAndHold();

  ASSERT_TRUE(RunUntilZ(35));
  EXPECT_EQ(Charge(), 0) << "counted a car in the next lane";
  ASSERT_TRUE(RunUntilZ(49));
  EXPECT_EQ(Charge(), 1);
  EXPECT_TRUE(IsSounding("horn_car"));

  // By 89 the cars at 40, 60 and 80 have been passed, which makes the three that raise the shield.
  ASSERT_TRUE(RunUntilZ(89));
  EXPECT_TRUE(Player().IsShielded());
  EXPECT_TRUE(view.Shield()->IsActive());
  EXPECT_TRUE(IsSounding("shield_start"));
  EXPECT_GT(alpha(), 1);
  EXPECT_EQ(Player().Rigidbody().Mass(), 100000);

  _harness.RunSeconds(3.5f);
  EXPECT_NEAR(alpha(), 0.6f, 0.1f);
  EXPECT_NEAR(Charge(), 1.5f, 0.3f);
  // One for each of the first three cars. The car at 100 adds none.
  EXPECT_EQ(_record.announcements.size(), 3u);

  ASSERT_TRUE(_harness.RunUntil([&] { return !Player().IsShielded(); }, 5));
  EXPECT_FALSE(view.Shield()->IsActive());
  EXPECT_EQ(Player().Rigidbody().Mass(), 2000);
}

TEST_F(NearMiss, ATrainPassingAStandingCarCountsWithoutAHorn) {
  // The player stands at z 50 and the train crosses at 55, close enough to count without the
  // player moving.
  LoadLevel(Line({0, 0, 50}, {0, 0, 100}));
  SendTrain({{-30, 0, 55}, {60, 0, 55}}, 20);
  GameLoop().GameStart();

  ASSERT_TRUE(_harness.RunUntil([&] { return Charge() == 1; }));

  EXPECT_FALSE(IsSounding("horn_train"));
}

TEST_F(NearMiss, ACarLeftBehindByAReviveDoesNotCount) {
  // Waypoints 100 apart make the revive a long jump, from the wreck near 40 to beyond the parked
  // car.
  LoadLevel({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}});
  ParkAlongRoad(2.8f, 40);
  StartAndHold();
  ASSERT_TRUE(RunUntilZ(36));
  Player().Crash();
  // Stops the wreck, which would otherwise slide on past the car.
  Player().Rigidbody().SetVelocity({});
  _harness.RunSeconds(0.5f);
  ASSERT_NEAR(Position().z, 40, 5) << "The wreck should lie beside the car";

  Revive();
  _harness.RunSeconds(0.5f);

  ASSERT_GT(Position().z, 90);
  EXPECT_EQ(Charge(), 0);
}

TEST_F(NearMiss, CountsOnlyAnotherVehicleAtLeastTenFurtherOn) {
  const auto hullOf = [&](float x) {
    return ParkCar({x, 0, 0})->Model()->GetComponentInChildren<Collider>();
  };
  const Ref<Collider> a = hullOf(20);
  const Ref<Collider> b = hullOf(40);
  const struct {
    Ref<Collider> hull;
    float z;
    bool counts;
  } passes[] = {{a, 20, true},  {a, 40, false}, {b, 29.99f, false},
                {b, 60, false}, {a, 30, true},  {b, 40, true}};

  for (const auto& pass : passes) {
    Player().GetNode().SetPosition({0, 0, pass.z});
    EXPECT_EQ(Service().TryIncrementAbility(*pass.hull), pass.counts) << "at " << pass.z;
  }
}

// Nothing clears the memory: a new run, or a new level, begins where the last counted near miss
// left it, and the first run begins with it at the world's origin.
TEST_F(NearMiss, KeepsTheLastNearMissThroughARestartAndANewLevel) {
  const auto hullOf = [&](float x) {
    return ParkCar({x, 0, 0})->Model()->GetComponentInChildren<Collider>();
  };
  const Ref<Collider> a = hullOf(20);
  const Ref<Collider> b = hullOf(40);
  const Ref<Collider> c = hullOf(60);
  const auto counts = [&](const Ref<Collider>& hull, float z) {
    // The place comes from the player's node, so it has to be moved before the try.
    Player().GetNode().SetPosition({0, 0, z});
    return Service().TryIncrementAbility(*hull);
  };
  EXPECT_FALSE(counts(a, 9.99f)) << "near the origin";
  ASSERT_TRUE(counts(b, 20));
  Player().Crash();
  _harness.RunSeconds(0.3f);

  Restart();
  EXPECT_FALSE(counts(b, 80)) << "the car counted last, after a restart";
  EXPECT_FALSE(counts(c, 29)) << "near the place counted last, after a restart";

  LoadLevel(Line({}, {0, 0, 200}));
  EXPECT_FALSE(counts(c, 80)) << "the car tried last, on a new level";
  // 11 is only 9 away from the 20 where b counted.
  EXPECT_FALSE(counts(a, 11)) << "near the place counted last, on a new level";
  // b counted last, but c and a have been tried since, and 30 is 10 past 20, so both conditions
  // are met.
  EXPECT_TRUE(counts(b, 30));
}

}  // namespace
}  // namespace vantor
