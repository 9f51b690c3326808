/*
 * Drives the player's car along generated roads and measures how it starts, brakes, corners, jumps
 * and obeys speed zones. A test loads a level, may select and upgrade a car, then starts the run
 * and holds the button until a place, a time or the stop is reached. Several tests repeat the
 * drive with every car the player data lists, restarting in between so that each begins at the
 * start. Waypoints on these straight roads are 5 apart, so index 16 lies at z = 80.
 */
#include "data/cars/data_units_vantor.h"
#include "data/levels/data_level.h"
#include "data/stats/settings.h"
#include "engine/physics/rigid_body.h"
#include "road/vehicles/movers/vehicle_mover.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "road/vehicles/vehicle_vantor.h"
#include "services/saves/data_service.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

using testing::ElementsAre;

// Pieces of waypoint JSON, attached to a waypoint by its index when the level is loaded.
constexpr char kStop[] = R"("type": "Stop")";
constexpr char kFastZone[] = R"("settingsFromUnit": {"referenceId": "vehicles.formula"})";

class PlayerDriving : public VehicleRig {
 protected:
  // Returns a list of its own, so selecting or upgrading a car inside a loop does not touch the
  // container being walked. The cars themselves are shared, and an upgrade lasts.
  std::vector<std::shared_ptr<DataUnitVantor>> AllCars() {
    std::vector<std::shared_ptr<DataUnitVantor>> cars;
    for (const auto& [model, car] : PlayerData().Units()->UnitsByModel()) cars.push_back(car);
    return cars;
  }

  // Gives the speed at the car's present grade, so it matters whether it is read before or after
  // an upgrade.
  float TopSpeedOf(std::string_view name) {
    return Car(name)->Settings()->Get(SettingName::Speed)->Current();
  }

  void SelectAtTopGrade(const std::shared_ptr<DataUnitVantor>& car) {
    // Upgraded before it is selected, so the vehicle is set up with the top grade.
    car->SetMaxGrade();
    Service().UnitSelected(car);
  }
};

TEST_F(PlayerDriving, RunsFromTheFirstStopToTheSecondAndWins) {
  LoadLevel(Line({}, {0, 0, 100}), {{2, kStop}, {16, kStop}});
  // Pressed before the start on purpose: the car has to stay on waypoint 2, at z = 10.
  Hold();
  _harness.RunSeconds(0.5f);
  EXPECT_EQ(Position(), Vec3(0, 0, 10)) << "moved before the start";

  GameLoop().GameStart();
  ASSERT_TRUE(RunUntilStop());
  _harness.RunSeconds(1);

  EXPECT_THAT(_record.stops, ElementsAre(true));
  EXPECT_THAT(_record.vibrations, ElementsAre(300));
  // The car rests about one waypoint short of the Stop at z = 80, which is still the next one. 75
  // of 100 units gives the progress of 0.75.
  EXPECT_NEAR(Position().z, 75, 0.5f);
  EXPECT_NEAR(Player().Progress(), 0.75f, 0.01f);
  EXPECT_EQ(PlayerData().CurrentLevel()->NextWaypointIndex(), 16);
  ASSERT_EQ(_record.effects.size(), 1u);
  EXPECT_EQ(_record.effects[0]->Parent(), &Player().GetNode());
}

TEST_F(PlayerDriving, EachPressAndReleaseIsReportedOnce) {
  LoadLevel(Line({}, {0, 0, 300}));
  int presses = 0;
  int brakes = 0;
  const Subscription pressed = GameLoop().OnPlayerStart.Add([&] { ++presses; });
  const Subscription braked = Player().OnBraked.Add([&] { ++brakes; });
  GameLoop().GameStart();

  for (int round = 1; round <= 2; ++round) {
    Hold();
    _harness.RunSeconds(0.5f);
    // Half a second of steady acceleration gives half its value as speed.
    EXPECT_NEAR(Player().Speed().Current(), Player().Acceleration() / 2, 0.5f);
    LetGo();
    _harness.RunSeconds(0.5f);

    EXPECT_EQ(Player().Speed().Current(), 0);
    // The totals must grow by one in each round, so a report repeated while the button is held or
    // released fails.
    EXPECT_EQ(presses, round);
    EXPECT_EQ(brakes, round);
    EXPECT_EQ(PlayerData().CurrentLevel()->AccelerationsCount(), round);
  }
}

TEST_F(PlayerDriving, EveryCarSitsOnItsWheelsAndStopsInAboutASecond) {
  LoadLevel(Line({}, {0, 0, 300}));
  for (const auto& car : AllCars()) {
    SCOPED_TRACE(car->ReferenceId());
    SelectAtTopGrade(car);
    Restart();
    StartAndHold();
    _harness.RunSeconds(3);
    // The braking distance means something only if the car brakes from its top speed.
    ASSERT_TRUE(Player().Speed().IsMaximized());
    EXPECT_NEAR(Position().y, 0, 0.02f);
    EXPECT_LT(Angle(Player().GetNode().Up(), kUp), 0.5f);

    const float brakedAt = Position().z;
    LetGo();
    _harness.RunSeconds(1);
    const Vec3 stoppedAt = Position();
    _harness.RunSeconds(2);

    EXPECT_LT(stoppedAt.z - brakedAt, 12);
    EXPECT_LT(glm::distance(Position(), stoppedAt), 0.01f);
    for (const auto& wheel : Player().GetNode().GetComponentsInChildren<WheelVisual>()) {
      EXPECT_TRUE(wheel->OnGround());
      // The visible wheel may sit at most 0.02 from its mounting height, so the springs neither
      // sag nor lift the body.
      EXPECT_NEAR(wheel->WheelTransform()->Position().y, wheel->GetNode().Position().y, 0.02f);
    }
  }
}

TEST_F(PlayerDriving, EveryCarTakesATightBendWithoutWeaving) {
  constexpr float kRadius = 18;
  constexpr float kExitZ = 60 + kRadius;
  std::vector<Vec3> points = Line({}, {0, 0, 60});
  // Points on a quarter circle around x = 18, z = 60. At 15 degrees the point is about x = 0.61, z
  // = 64.66. The ends at 0 and 90 degrees are left out because the two straights already supply
  // them.
  for (float angle = 15; angle < 90; angle += 15) {
    points.push_back(Vec3(kRadius, 0, 60) - AngleAxis(angle, kUp) * kRight * kRadius);
  }
  for (const Vec3& point : Line({kRadius, 0, kExitZ}, {88, 0, kExitZ})) points.push_back(point);
  LoadLevel(points);

  for (const auto& car : AllCars()) {
    SCOPED_TRACE(car->ReferenceId());
    SelectAtTopGrade(car);
    Restart();
    StartAndHold();
    float widestMiss = 0;
    float furthestYaw = 0;
    const Subscription watch = Player().OnMoved.Add([&](double) {
      const Vec3 at = Position();
      // The distance from the ideal line, by section: x on the way in, the offset from z = 78 on
      // the way out, and in the bend the distance from its centre less the radius.
      const float miss = at.z < 60        ? at.x
                         : at.x > kRadius ? at.z - kExitZ
                                          : glm::distance(at, Vec3(kRadius, 0, 60)) - kRadius;
      widestMiss = std::max(widestMiss, std::abs(miss));
      furthestYaw = std::max(furthestYaw, DeltaAngle(0, Player().GetNode().EulerAngles().y));
    });

    ASSERT_TRUE(RunUntilStop());

    EXPECT_LT(widestMiss, 0.8f);
    // The turn is 90 degrees, so the car may swing past it by less than 3.
    EXPECT_LT(furthestYaw, 93);
    EXPECT_NEAR(Player().GetNode().EulerAngles().y, 90, 0.2f);
    EXPECT_EQ(Player().Mover().Direction(), Direction::Left);
  }
}

TEST_F(PlayerDriving, EveryCarClearsTheWidestJumpAndLandsLevel) {
  // A ramp 1.6 high with its lip at 69, then 11 of nothing.
  _ground->SetPosition({0, -3, 69 - 250});
  // The far ground spans z = 80 to 280 with its top at 0. The death zone fills the gap from 69 to
  // 80, and its top at -0.45 keeps it clear of a car that lands on the road.
  _harness.Spawn(R"({"children": [
      {"position": [0, 0.505, 64.55], "rotation": [-10.08, 0, 0],
       "components": {"BoxCollider": {"size": [10, 0.6, 9.14]}}},
      {"position": [0, -3, 180], "components": {"BoxCollider": {"size": [400, 6, 200]}}},
      {"position": [0, -3.45, 74.5], "layer": "Death",
       "components": {"BoxCollider": {"size": [400, 6, 11], "isTrigger": true}}}]})");
  std::vector<Vec3> points = Line({}, {0, 0, 60});
  // No waypoints lie between 60 and 90, so the car has none to follow over the gap.
  for (const Vec3& point : Line({0, 0, 90}, {0, 0, 140})) points.push_back(point);
  LoadLevel(points);

  // The plain cars have to go first: upgrades stay on the shared cars, so the other order would
  // test top grades twice.
  for (const bool isUpgraded : {false, true}) {
    for (const auto& car : AllCars()) {
      SCOPED_TRACE(car->ReferenceId() + (isUpgraded ? ", upgraded" : ""));
      isUpgraded ? SelectAtTopGrade(car) : Service().UnitSelected(car);
      Restart();
      StartAndHold();
      std::vector<float> landings;
      const Subscription landed = Player().OnLanded.Add([&] { landings.push_back(Position().z); });

      ASSERT_TRUE(RunUntilStop());

      EXPECT_TRUE(_record.stops.back());
      // Exactly one landing, beyond the edge at 80. A bounce reported as a second landing fails.
      EXPECT_THAT(landings, ElementsAre(testing::AllOf(testing::Gt(81), testing::Lt(105))));
      EXPECT_NEAR(Position().y, 0, 0.03f);
      EXPECT_NEAR(Position().x, 0, 0.1f);
      EXPECT_LT(Angle(Player().GetNode().Up(), kUp), 1);
    }
  }
}

TEST_F(PlayerDriving, TheSpeedHoldsInTheAir) {
  LoadLevel(Line({}, {0, 0, 300}));
  StartAndHold();
  _harness.RunSeconds(1);
  // High enough for the car to be still falling when the speed is read half a second later.
  Player().GetNode().SetPosition(Position() + kUp * 8.0f);
  _harness.RunFrames(4);
  const float speed = Player().Speed().Current();
  const Subscription braked = Player().OnBraked.Add([] { FAIL() << "braked in the air"; });

  LetGo();
  _harness.RunSeconds(0.5f);

  EXPECT_EQ(Player().Speed().Current(), speed);
  // The engine's sound speed runs from 0.2 at rest to 1 at full speed, so half speed would give
  // 0.6.
  EXPECT_FLOAT_EQ(Player().EngineSpeed(), Player().Speed().Percent() * 0.8f + 0.2f);
}

TEST_F(PlayerDriving, AZoneSetsTheCapWhileItsWaypointsAreAhead) {
  constexpr char kSlowZone[] = R"("settingsFromUnit": {"referenceId": "vehicles.hatchback"})";
  const float zoneCap = TopSpeedOf("hatchback");
  // The middle waypoint names the faster car, yet the lower cap has to hold at all three places
  // measured.
  LoadLevel(Line({}, {0, 0, 200}), {{16, kSlowZone}, {17, kFastZone}, {18, kSlowZone}});
  SelectAtTopGrade(Car("formula"));
  const float ownCap = Player().Speed().Max();
  StartAndHold();

  // The zone's first waypoint is at z = 80, but its cap is in force about two waypoints earlier:
  // not yet at 69, and already at 72.
  ASSERT_TRUE(RunUntilZ(69));
  EXPECT_EQ(Player().Speed().Current(), ownCap);
  for (const float z : {72.0f, 77.0f, 82.0f}) {
    ASSERT_TRUE(RunUntilZ(z));
    EXPECT_EQ(Player().Speed().Current(), zoneCap);
  }
  ASSERT_TRUE(RunUntilZ(87));
  // Compares the cap and not the speed, which may still be climbing.
  EXPECT_EQ(Player().Speed().Max(), ownCap);
}

TEST_F(PlayerDriving, AZoneOutlastsAReviveButNeitherARestartNorALevel) {
  WaypointFields zone;
  for (int i = 4; i < 15; ++i) zone[i] = kFastZone;
  LoadLevel(Line({}, {0, 0, 100}), zone);
  const float ownCap = Player().Speed().Max();
  const float zoneCap = TopSpeedOf("formula");
  // A failed ASSERT in here leaves just the lambda, and the test goes on after the call.
  const auto crashInZone = [&] {
    StartAndHold();
    ASSERT_TRUE(RunUntilZ(25));
    ASSERT_EQ(Player().Speed().Max(), zoneCap);
    Player().Crash();
  };

  crashInZone();
  Revive();
  EXPECT_EQ(Player().Speed().Max(), zoneCap);

  Restart();
  EXPECT_EQ(Player().Speed().Max(), ownCap);

  // Brings the zone back into force, so the level change has something to clear.
  crashInZone();
  LoadLevel(Line({}, {0, 0, 100}));
  EXPECT_EQ(Player().Speed().Max(), ownCap);
}

TEST_F(PlayerDriving, ALevelChangeInMidDriveLeavesTheCarWaitingAtTheNewStart) {
  LoadLevel(Line({}, {0, 0, 100}));
  const VehicleVantorPresenter* car = &Player();
  StartAndHold();
  ASSERT_TRUE(RunUntilZ(20));

  // The button is still held, and the new road runs along x. The same car must turn to face it and
  // wait there for a start.
  LoadLevel(Line({50, 0, 0}, {100, 0, 0}));
  _harness.RunSeconds(1);

  EXPECT_EQ(&Player(), car);
  EXPECT_EQ(Position(), Vec3(50, 0, 0));
  EXPECT_LT(Angle(Player().GetNode().Forward(), kRight), 0.1f);
  EXPECT_FALSE(Player().Mover().IsActive());
  EXPECT_EQ(_record.cameraSnaps, 1);
}

}  // namespace
}  // namespace vantor
