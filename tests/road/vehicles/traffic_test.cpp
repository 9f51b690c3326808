/*
 * Sends cars and trains along ways built in code, runs the simulated clock and checks where each
 * vehicle ends, how far it keeps from the one ahead and what the pool gives back. A test builds
 * the points of a way, sends a vehicle along it at a given speed and either runs for a set time or
 * waits until the vehicle's node goes inactive. The vehicle is still held after that, so its last
 * position can be read. Vehicles sent in one test share one world, so their lanes are set apart
 * along z unless they are meant to meet.
 */
#include <limits>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/source.h"
#include "road/layers.h"
#include "road/pools/vantor_pool_service.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/vehicle_vantor.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class Traffic : public VehicleRig {
 protected:
  // An inactive node is taken as the sign that the vehicle has left the road. The 20 s limit turns
  // a vehicle that never arrives into a failure.
  [[nodiscard]] bool RunUntilPooled(const Vehicle& vehicle) {
    return _harness.RunUntil([&] { return !vehicle->GetNode().IsActive(); }, 20);
  }
};

TEST_F(Traffic, EveryModelKeepsItsLineAndHeightToTheEnd) {
  const auto config = Content::Load<VantorModelsConfig>(StaticConfig::Path<VantorModelsConfig>());
  std::vector<std::pair<Vehicle, float>> lanes;
  for (const bool isTrain : {false, true}) {
    ASSERT_FALSE(config->Models(isTrain).empty());
    for (const Ref<Node>& model : config->Models(isTrain)) {
      // The size is read before this vehicle is added, so lanes lie at z = 0, 10, 20 and so on,
      // and the z kept beside the vehicle is the one its way was built with.
      const float z = 10.0f * lanes.size();
      const std::string path = (isTrain ? "Vehicles/Trains/" : "Vehicles/Traffic/") + model->Name();
      lanes.emplace_back(Send(MakeWay({{-80, 0, z}, {80, 0, z}}), 14, isTrain, path), z);
    }
  }

  // All of them set off together, so the first wait moves every lane. A run of 160 at 14 takes
  // about 11.4 s, within the limit.
  for (const auto& [vehicle, z] : lanes) {
    ASSERT_TRUE(RunUntilPooled(vehicle));
    EXPECT_LT(glm::distance(vehicle->View()->Position(), Vec3(80, 0, z)), 0.3f);
    EXPECT_NEAR(vehicle->View()->Position().y, 0, 0.02f) << vehicle->Model()->Name();
  }
}

TEST_F(Traffic, ACarFollowsTheHeadingsRoundACorner) {
  std::vector<Vec3> points = {{0, 0, 0}};
  for (float angle = 0; angle <= 90; angle += 15) {
    // A quarter circle of radius 10 about (10, 0, 30): angle 0 gives (0, 0, 30) and angle 90 gives
    // (10, 0, 40), so it joins both straights without a kink.
    points.push_back(Vec3(10, 0, 30) - AngleAxis(angle, kUp) * kRight * 10.0f);
  }
  points.push_back({60, 0, 40});
  const Vehicle car = SendCar(points, 11);

  ASSERT_TRUE(RunUntilPooled(car));

  EXPECT_LT(glm::distance(car->View()->Position(), points.back()), 0.8f);
}

// A car that comes up behind a slower one keeps behind it: on its own way round a bend, where the
// one ahead lies well to the side of the follower's heading, and from another way that merges in.
TEST_F(Traffic, ACarKeepsBehindTheOneAheadInItsLaneRoundABendAndFromAnotherWay) {
  std::vector<Vec3> bend = Line({}, {0, 0, 20});
  // Starts at 15 because angle 0 would repeat (0, 0, 20). Angle 180 gives (30, 0, 20), which is
  // why the first point of the way back is skipped below.
  for (float angle = 15; angle <= 180; angle += 15) {
    bend.push_back(Vec3(15, 0, 20) - AngleAxis(angle, kUp) * kRight * 15.0f);
  }
  const std::vector<Vec3> back = Line({30, 0, 20}, {30, 0, -30});
  bend.insert(bend.end(), back.begin() + 1, back.end());
  const Ref<Way> way = MakeWay(bend);
  const Vehicle slowOnTheBend = Send(way, 3, false, "Vehicles/Traffic/sedan");
  const std::vector<Vec3> straight = Line({60, 0, 0}, {60, 0, 150});
  const Vehicle slowAhead = SendCar(straight, 3);
  // The slow cars get about 15 of a lead at speed 3. This also takes the one on the bend past z =
  // 10, without which the end condition below would hold at once.
  _harness.RunSeconds(5);
  const Vehicle sameWay = Send(way, 12, false, "Vehicles/Traffic/sedan");
  std::vector<Vec3> merging = Line({48, 0, -16}, {60, 0, 0});
  merging.insert(merging.end(), straight.begin() + 1, straight.end());
  const Vehicle merged = SendCar(merging, 12);

  const std::pair<Vehicle, Vehicle> pairs[] = {{slowOnTheBend, sameWay}, {slowAhead, merged}};
  const auto gap = [](const auto& pair) {
    return glm::distance(pair.first->View()->Position(), pair.second->View()->Position());
  };
  float nearest = std::numeric_limits<float>::max();
  ASSERT_TRUE(_harness.RunUntil(
      [&] {
        // Sampled at every check, so a gap that closes for a moment counts too.
        for (const auto& pair : pairs) nearest = std::min(nearest, gap(pair));
        // True only on the way back: 20 + 47 round the bend + 10 is 77, or some 26 s at speed 3,
        // of which 5 have passed.
        return slowOnTheBend->View()->Position().z < 10;
      },
      30));

  // The lower bound shows that the follower never came too close, the upper one below that it did
  // not simply fall back.
  EXPECT_GT(nearest, 6);
  for (const auto& [ahead, behind] : pairs) {
    EXPECT_FALSE(ahead->IsCrashed());
    EXPECT_FALSE(behind->IsCrashed());
    EXPECT_LT(glm::distance(ahead->View()->Position(), behind->View()->Position()), 9);
  }
}

// Brakes out of their range fail loading with the field named; those within it stop a car behind
// one that stands.
TEST_F(Traffic, ACarStopsBehindOneThatStandsWithAnyBrakesThatContentMayGiveIt) {
  const Vehicle idle = SendCar(Line({-40, 0, -40}, {60, 0, -40}), 0);
  // NaN fails every ordered comparison, so a check that only rejects values below or above a limit
  // would let it through.
  for (const float braking : {0.0f, -8.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f}) {
    EXPECT_THAT(
        [&] {
          Fields::Read(Source(Dictionary{{"followBraking", braking}}, "car"), *idle->View());
        },
        testing::ThrowsMessage<Exception>(testing::HasSubstr("followBraking")))
        << braking;
  }

  const float kBrakings[] = {1, 8, 100};
  std::vector<Vehicle> followers;
  for (const float braking : kBrakings) {
    const float z = 12.0f * followers.size();
    ParkCar({0, 0, z});
    const Vehicle& follower = followers.emplace_back(SendCar(Line({-40, 0, z}, {60, 0, z}), 10));
    Fields::Read(Source(Dictionary{{"followBraking", braking}}, "car"), *follower->View());
  }
  // A free run at 10 would cover 120, more than the 100 of the way, so a car found at x = -8 was
  // held there by the parked one.
  _harness.RunSeconds(12);

  for (size_t i = 0; i < followers.size(); ++i) {
    EXPECT_FALSE(followers[i]->IsCrashed()) << kBrakings[i];
    EXPECT_NEAR(followers[i]->View()->Position().x, -8, 1) << kBrakings[i];
  }
}

TEST_F(Traffic, AWayEndsAtAStopAndHoweverFastTheVehiclePassesIt) {
  const Vehicle stopped = Send(MakeWay(Line({}, {50, 0, 0}), {{4, R"("type": "Stop")"}}), 10, false,
                               "Vehicles/Traffic/sedan");
  // It covers more than 5 in a step, and no step ends within 2 of the last waypoint.
  const Vehicle rocket = SendCar({{0, 0, 20}, {24.8f, 0, 20}}, 300);

  ASSERT_TRUE(RunUntilPooled(stopped));

  EXPECT_NEAR(stopped->View()->Position().x, 20, 0.3f);
  // The order is that of arrival: the rocket is done within a fraction of a second.
  EXPECT_THAT(Pool().Cars(), ElementsAre(rocket, stopped));
}

TEST_F(Traffic, ACarStandsWhileItMayNotMove) {
  const Vehicle car = SendCar({{}, {200, 0, 0}}, 10);
  float shown = 0;
  const Subscription speed = car->OnSpeedChanged.Add([&](float value) { shown = value; });
  _harness.RunSeconds(1);
  // The event carries a figure for display, not the speed of 10 that the car was sent with.
  EXPECT_EQ(shown, 33);

  car->SetCanMove(false);
  _harness.RunSeconds(1.5f);
  EXPECT_EQ(shown, 0);

  car->SetCanMove(true);
  _harness.RunSeconds(0.2f);
  EXPECT_EQ(shown, 33);
}

TEST_F(Traffic, AWreckLeavesThePoolAsGoodAsNew) {
  const Vehicle car = SendCar({{}, {200, 0, 0}}, 10);
  car->ExplosionHandler({1, 0, 1});
  _harness.RunSeconds(0.3f);
  GameLoop().Revive();

  // Must be the same car, or the checks that follow would say nothing about the wreck.
  ASSERT_EQ(SendCar({{0, 0, 50}, {0, 0, 100}}, 12), car);
  EXPECT_FALSE(car->IsCrashed());
  // A wreck is told by its layer, so a reused car that kept the old one would still count as
  // crashed.
  EXPECT_EQ(car->Model()->Layer(), Layers::Other());
  ASSERT_TRUE(RunUntilPooled(car));
  EXPECT_LT(glm::distance(car->View()->Position(), Vec3(0, 0, 100)), 0.3f);
}

TEST_F(Traffic, ThePoolHoldsACarOnceAndApartFromTrains) {
  const Vehicle car = ParkCar({});
  Pool().AddCrashed(car);
  Pool().AddCrashed(car);
  GameLoop().Restart();

  Vehicle taken;
  EXPECT_FALSE(Pool().TryDequeueVehicle(true, taken));
  EXPECT_TRUE(Pool().TryDequeueVehicle(false, taken));
  EXPECT_EQ(taken, car);
  // A second entry for the car would come out after this restart.
  GameLoop().Restart();
  EXPECT_FALSE(Pool().TryDequeueVehicle(false, taken));
}

}  // namespace
}  // namespace vantor
