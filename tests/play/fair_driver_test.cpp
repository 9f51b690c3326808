#include "support/road/fair_driver.h"

#include <gmock/gmock.h>

#include "support/road/road_harness.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;

// A level with crossings, one with trains, one with a pursuit, one with a jump, and a busy one late
// on, each won from the start by a driver who sees only the screen. bench_fair drives every level.
class FairDriving : public testing::TestWithParam<int> {
 protected:
  ~FairDriving() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  EngineHarness _engine;
  RoadHarness _road{_engine};
  FairDriver _driver{_road, _engine};
};

TEST_P(FairDriving, WinsFromTheStartWithinThreeAttempts) {
  _road.LoadLevel(GetParam());
  EXPECT_LE(_driver.AttemptsToWin(_road, _engine, kAttempts), kAttempts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FairDriving, testing::Values(2, 4, 5, 6, 21),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor
