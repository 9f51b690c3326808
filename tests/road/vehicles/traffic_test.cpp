#include "engine/content/content.h"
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
      const float z = 10.0f * lanes.size();
      const std::string path = (isTrain ? "Vehicles/Trains/" : "Vehicles/Traffic/") + model->Name();
      lanes.emplace_back(Send(MakeWay({{-80, 0, z}, {80, 0, z}}), 14, isTrain, path), z);
    }
  }

  for (const auto& [vehicle, z] : lanes) {
    ASSERT_TRUE(RunUntilPooled(vehicle));
    EXPECT_LT(glm::distance(vehicle->View()->Position(), Vec3(80, 0, z)), 0.3f);
    EXPECT_NEAR(vehicle->View()->Position().y, 0, 0.02f) << vehicle->Model()->Name();
  }
}

TEST_F(Traffic, ACarFollowsTheHeadingsRoundACorner) {
  std::vector<Vec3> points = {{0, 0, 0}};
  for (float angle = 0; angle <= 90; angle += 15) {
    points.push_back(Vec3(10, 0, 30) - AngleAxis(angle, kUp) * kRight * 10.0f);
  }
  points.push_back({60, 0, 40});
  const Vehicle car = SendCar(points, 11);

  ASSERT_TRUE(RunUntilPooled(car));

  EXPECT_LT(glm::distance(car->View()->Position(), points.back()), 0.8f);
}

TEST_F(Traffic, AWayEndsAtAStopAndHoweverFastTheVehiclePassesIt) {
  const Vehicle stopped = Send(MakeWay(Line({}, {50, 0, 0}), {{4, R"("type": "Stop")"}}), 10, false,
                               "Vehicles/Traffic/sedan");
  // It covers more than 5 in a step, and no step ends within 2 of the last waypoint.
  const Vehicle rocket = SendCar({{0, 0, 20}, {24.8f, 0, 20}}, 300);

  ASSERT_TRUE(RunUntilPooled(stopped));

  EXPECT_NEAR(stopped->View()->Position().x, 20, 0.3f);
  EXPECT_THAT(Pool().Cars(), ElementsAre(rocket, stopped));
}

TEST_F(Traffic, ACarStandsWhileItMayNotMove) {
  const Vehicle car = SendCar({{}, {200, 0, 0}}, 10);
  float shown = 0;
  const Subscription speed = car->OnSpeedChanged.Add([&](float value) { shown = value; });
  _harness.RunSeconds(1);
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

  ASSERT_EQ(SendCar({{0, 0, 50}, {0, 0, 100}}, 12), car);
  EXPECT_FALSE(car->IsCrashed());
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
  GameLoop().Restart();
  EXPECT_FALSE(Pool().TryDequeueVehicle(false, taken));
}

}  // namespace
}  // namespace vantor
