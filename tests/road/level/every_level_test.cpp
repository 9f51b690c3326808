#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "data/levels/data_levels.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "road/layers.h"
#include "road/pursuit/chaser.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/road/road_harness.h"
#include "support/road/road_survey.h"
#include "support/road/track.h"

namespace vantor {

namespace {

using Outcome = RoadHarness::Outcome;

constexpr int kLevelCount = 30;
constexpr float kHumanReaction = 0.3f;
constexpr int kTopGrade = 4;

// The sanitizers make driving five times as dear. Under them each car has one run, and of the
// revives on open road only some are tried; those before a crossing or a jump always are.
#if __has_feature(address_sanitizer)
constexpr int kSeeds = 1;
constexpr int kOpenRoadStride = 8;
#else
constexpr int kSeeds = 3;
constexpr int kOpenRoadStride = 1;
#endif
constexpr float kOpenRoadSpacing = 6;

// The shipped levels, driven with a person's reaction time.
class AllLevels : public testing::Test {
 protected:
  explicit AllLevels(const HarnessOptions& options = {}) : _engine(options) {}
  ~AllLevels() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  void StartRun(uint64_t seed) { _road.StartAfresh(seed); }

  bool WinsByHolding() {
    const size_t stops = _road.Stops().size();
    _engine.Press({270, 480});
    EXPECT_TRUE(_engine.RunUntil([&] { return _road.Stops().size() > stops; }, 60));
    _engine.Release();
    return _road.Stops().back();
  }

  EngineHarness _engine;
  RoadHarness _road{_engine, {.reactionDelay = kHumanReaction}};
};

TEST_F(AllLevels, HoldingWinsTheFirstAndFewFromTheThirdOn) {
  ASSERT_EQ(std::ssize(_road.Data().Levels()->Items()), kLevelCount);
  for (const uint64_t seed : {1, 2, 3}) {
    StartRun(seed);
    EXPECT_TRUE(WinsByHolding());
  }

  std::vector<int> won;
  for (int number = 3; number <= kLevelCount; ++number) {
    _road.LoadLevel(number);
    StartRun(number);
    if (WinsByHolding()) won.push_back(number);
  }
  fmt::print("Won by holding: {}\n", fmt::join(won, ", "));
  EXPECT_LE(std::ssize(won), kLevelCount / 3);
}

class EveryLevel : public AllLevels, public testing::WithParamInterface<int> {
 protected:
  EveryLevel() : AllLevels({.video = VideoMode::Offscreen}) {
    Engine::Current().SetDrawing(false);
    _road.LoadLevel(GetParam());
  }

  void ExpectIdleTrafficToKeepFlowing() {
    const auto idle = [this](int seconds) { _engine.RunFrames(10 * seconds, 0.1f); };
    const auto made = [] {
      return std::ssize(
          Scene::Root().GetComponentsInChildren<VehicleVantor>(Search::IncludeInactive));
    };
    idle(60);
    const auto madeInAMinute = made();
    idle(60);

    // Chance may yet bring a few more cars together than the first minute did.
    EXPECT_LE(made(), madeInAMinute + 3);
    EXPECT_FALSE(_road.Player().IsCrashed());
    for (const auto& vehicle : RoadHarness::Traffic()) {
      EXPECT_NE(vehicle->Layer(), Layers::Crashed()) << "at z " << vehicle->Position().z;
    }
  }

  // Gives the seconds that it took. A frame in every third one is held to the budget.
  int ExpectToWin(uint64_t seed, bool isDrawn = false) {
    StartRun(seed);
    const size_t stops = _road.Stops().size();
    int seconds = 0;
    for (; _road.Stops().size() == stops && seconds < 90; ++seconds) {
      std::ignore = _road.Driver().DriveUntil(
          _engine, [] { return false; }, 1);
      if (isDrawn && seconds % 3 == 0) ExpectFrameWithinBudget();
    }
    _road.Driver().LetGo();
    EXPECT_TRUE(_road.Stops().size() > stops && _road.Stops().back())
        << "seed " << seed << " ends at z " << _road.Position().z << " after " << seconds << " s";
    return seconds;
  }

  void ExpectFrameWithinBudget() {
    Engine::Current().SetDrawing(true);
    _engine.RunFrames();
    Engine::Current().SetDrawing(false);

    // The rest of 100 calls and 17,000 triangles is left to the race's interface. The view that
    // shows a side street far enough for a person to judge it costs about 1,500 more than before.
    const DrawCounts& counts = RenderSystem::Current().Counts();
    EXPECT_LT(counts.drawCalls, 95) << "at z " << _road.Position().z;
    EXPECT_LT(counts.triangles, 16500) << "at z " << _road.Position().z;
    _busiest.drawCalls = std::max(_busiest.drawCalls, counts.drawCalls);
    _busiest.triangles = std::max(_busiest.triangles, counts.triangles);
  }

  // Each revive is driven only past the waypoint after it, from where the next one goes on, unless
  // it sets off a pursuit.
  void ExpectEveryReviveToGoOn() {
    Way& way = *_road.Level().PlayerWay();
    const Track track(way);
    StartRun(1);
    for (int index = 1; index + 1 < way.Count(); ++index) {
      if (track.DistanceOfWaypoint(index) < track.Length() / 2) continue;
      const float next = track.DistanceOfWaypoint(index + 1);
      const bool isOpenRoad = next - track.DistanceOfWaypoint(index) < kOpenRoadSpacing;
      if (isOpenRoad && index % kOpenRoadStride != 0) continue;

      const float goal = next + 2;
      const size_t stops = ReviveAt(index);
      const auto isClear = [&] {
        return track.Locate(Flat(_road.Position())) > goal && !IsChased();
      };
      if (_road.Driver().DriveUntil(_engine, isClear, 60)) continue;

      EXPECT_TRUE(_road.Stops().size() > stops && _road.Stops().back())
          << "a revive at z " << way.At(index)->Position().z << " ends at " << _road.Position().z;
      _road.Driver().LetGo();
      StartRun(index);
    }
  }

  // Gives the number of stops so far.
  size_t ReviveAt(int index) {
    _road.Driver().LetGo();
    _road.Player().SelectWaypoint(index - 1);
    _road.Player().Crash();
    _engine.RunFrames();
    _road.Revive();
    _engine.RunSeconds(kHumanReaction);
    return _road.Stops().size();
  }

  // Lets go as soon as the nose of the car is over the finish line.
  void ExpectLettingGoOnTheLineToWin(uint64_t seed) {
    Way& way = *_road.Level().PlayerWay();
    const Track track(way);
    const float line = track.DistanceOfWaypoint(FinishIndex(way));
    const float nose = RoadSurvey::FootprintOf(*_road.Player().View()).halfLength;
    StartRun(seed);
    const size_t stops = _road.Stops().size();
    const auto isOnTheLine = [&] { return track.Locate(Flat(_road.Position())) + nose >= line; };
    std::ignore = _road.Driver().DriveUntil(_engine, isOnTheLine, 90);
    const float speed = _road.Player().Speed().Current();
    _road.Driver().LetGo();
    _engine.RunSeconds(2);
    EXPECT_TRUE(_road.Stops().size() > stops && _road.Stops().back())
        << "seed " << seed << ", let go at " << speed << " m/s, the nose stops "
        << track.Locate(Flat(_road.Position())) + nose - line << " m past the line";
  }

  static int FinishIndex(Way& way) {
    for (int index = 0; index < way.Count(); ++index) {
      if (way.At(index)->Type() == WaypointType::Finish) return index;
    }
    ADD_FAILURE() << "No waypoint marks the finish line";
    return way.Count() - 1;
  }

  bool IsChased() const {
    return std::ranges::any_of(_road.Level().Chasers(), [](const Ref<Chaser>& chaser) {
      return glm::length(chaser->Rigidbody()->Velocity()) > 1;
    });
  }

  DrawCounts _busiest;
};

TEST_P(EveryLevel, IsSafeToIdleOnAndCanBeWonFromTheStartAndFromAnyRevive) {
  ExpectIdleTrafficToKeepFlowing();

  std::vector<int> starter;
  for (int seed = 1; seed <= kSeeds; ++seed) starter.push_back(ExpectToWin(seed, seed == 1));
  EXPECT_THAT(starter, testing::Each(testing::AllOf(testing::Ge(20), testing::Le(50))));
  ExpectEveryReviveToGoOn();

  _road.UseCar("formula", kTopGrade);
  std::vector<int> fastest;
  for (int seed = 1; seed <= kSeeds; ++seed) fastest.push_back(ExpectToWin(3 + seed));
  fmt::print("Level {}: starter {} s, fastest {} s, {} draw calls, {} triangles\n", GetParam(),
             fmt::join(starter, "/"), fmt::join(fastest, "/"), _busiest.drawCalls,
             _busiest.triangles);
}

TEST_P(EveryLevel, LettingGoOnTheFinishLineWinsIt) {
  ExpectLettingGoOnTheLineToWin(1);
  _road.UseCar("formula", kTopGrade);
  ExpectLettingGoOnTheLineToWin(2);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace vantor
