#include <gmock/gmock.h>

#include "road/layers.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "support/road/road_harness.h"
#include "support/road/track.h"

namespace vantor {
namespace {

// The first merge of the seventh level: its cars turn in from a side street behind the player's
// car, share its lane for 55 m and turn off again.
constexpr int kLevel = 7;
constexpr float kInTheMerge = 100;

class Queue : public testing::Test {
 protected:
  Queue() {
    _road.LoadLevel(kLevel);
    _road.StartAfresh(1);
  }
  ~Queue() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  float Along() const { return _track.Locate(Flat(_road.Position())); }

  // How far behind the player's car each road car in its lane stands, nearest first. The merge
  // runs straight.
  std::vector<float> Behind() const {
    const Node& player = _road.Player().GetNode();
    std::vector<float> distances;
    for (const Ref<Node>& car : RoadHarness::Traffic()) {
      const Vec3 offset = car->Position() - player.Position();
      const float behind = -glm::dot(offset, player.Forward());
      if (behind > 0 && glm::length(offset + player.Forward() * behind) < 1) {
        distances.push_back(behind);
      }
    }
    std::ranges::sort(distances);
    return distances;
  }

  // Those on the turn out of the side street and in it too.
  int CountStanding() const {
    return static_cast<int>(
        std::ranges::count_if(RoadHarness::Traffic(), [&](const Ref<Node>& car) {
          return glm::distance(car->Position(), _road.Position()) < 45 &&
                 car->GetComponent<VehicleVantor>()->Magnitude() < 0.5f;
        }));
  }

  static bool AnyWreck() {
    return std::ranges::any_of(RoadHarness::Traffic(), [](const Ref<Node>& car) {
      return car->Layer() == Layers::Crashed();
    });
  }

  EngineHarness _engine;
  RoadHarness _road{_engine};
  Track _track{*_road.Level().PlayerWay()};
};

// Cars that turn in behind the player's car while it stands wait in a line, each behind the one
// ahead of it, the turn out of the side street too, and drive on after it.
TEST_F(Queue, CarsThatMergeInBehindAStandingCarWaitInLineAndGoOnAfterIt) {
  ASSERT_TRUE(_road.Driver().DriveUntil(
      _engine, [&] { return Along() > kInTheMerge; }, 60));
  _road.Driver().LetGo();
  ASSERT_TRUE(_engine.RunUntil([&] { return _road.Player().Speed().Current() == 0; }));
  _engine.RunSeconds(20);

  const std::vector<float> waiting = Behind();
  ASSERT_GE(waiting.size(), 2u);
  EXPECT_NEAR(waiting[0], 8, 0.5f);
  EXPECT_NEAR(waiting[1], 16, 0.5f);
  EXPECT_GE(CountStanding(), 4);
  EXPECT_FALSE(AnyWreck());
  EXPECT_TRUE(_road.Stops().empty());

  ASSERT_TRUE(_road.Driver().DriveUntil(
      _engine, [&] { return Along() > kInTheMerge + 25; }, 20));
  _engine.RunSeconds(3);
  EXPECT_FALSE(AnyWreck());
  EXPECT_TRUE(_road.Stops().empty());
}

}  // namespace
}  // namespace vantor
