#include "support/road/fair_driver.h"

#include <gmock/gmock.h>

#include "data/loot/data_loot_box_universal.h"
#include "engine/canvas/rect_transform.h"
#include "screens/hud/item_resource_vantor.h"
#include "services/saves/data_service.h"
#include "support/road/road_harness.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;

// The road under the race's display and the banner, with a driver who sees only what they leave.
class FairDriving : public testing::Test {
 protected:
  ~FairDriving() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  EngineHarness _engine;
  RoadHarness _road{_engine};
  FairDriver _driver{_road, _engine};
};

TEST_F(FairDriving, SeesNothingUnderTheRaceDisplayOrTheBanner) {
  const std::vector<Rect>& covers = _driver.Sight().Covers();
  const auto anyCover = [&](const std::function<bool(const Rect&)>& where) {
    return std::ranges::any_of(covers, where);
  };
  EXPECT_TRUE(anyCover([](const Rect& cover) { return cover.Max().y > 900; }))
      << "the level's progress";
  EXPECT_TRUE(anyCover([](const Rect& cover) {
    return cover.Contains({270, 30});
  })) << "the banner";
  EXPECT_FALSE(anyCover([](const Rect& cover) { return cover.Contains({270, 480}); }));
}

// A player who can still win cards sees the row of keys that a loot box costs, lit or not.
TEST_F(FairDriving, SeesNothingUnderTheRowOfKeys) {
  const auto keys =
      Scene::Root().FindDescendant("Keys")->GetComponentsInChildren<ItemResourceVantor>();
  const auto price = _road.Data().LootBox()->Reference()->PriceKeys();
  ASSERT_EQ(std::ssize(keys), CeilToInt(price->GetAmount()));
  for (const auto& key : keys) {
    const Rect icon = key->GetNode().GetComponent<RectTransform>()->WorldRect();
    EXPECT_TRUE(std::ranges::any_of(_driver.Sight().Covers(), [&](const Rect& cover) {
      return glm::all(glm::lessThanEqual(cover.position, icon.position)) &&
             glm::all(glm::lessThanEqual(icon.Max(), cover.Max()));
    }));
  }
}

// A level with crossings, one with trains, one with a pursuit, one with a jump, and a busy one late
// on. bench_fair drives every level.
class FairDrivingLevel : public FairDriving, public testing::WithParamInterface<int> {};

TEST_P(FairDrivingLevel, WinsFromTheStartWithinThreeAttempts) {
  _road.LoadLevel(GetParam());
  EXPECT_LE(_driver.AttemptsToWin(_road, _engine, kAttempts), kAttempts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FairDrivingLevel, testing::Values(2, 4, 5, 6, 21),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor
