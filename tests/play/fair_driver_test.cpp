#include "support/road/fair_driver.h"

#include <gmock/gmock.h>

#include "data/loot/data_loot_box_universal.h"
#include "engine/canvas/rect_transform.h"
#include "road/level/level_vantor.h"
#include "road/pursuit/chaser.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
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
  EXPECT_TRUE(anyCover([&](const Rect& cover) {
    const Ref<Node> caption = Scene::Root().FindDescendant("Popup")->Find("Caption");
    return cover.Contains(caption->GetComponent<RectTransform>()->WorldRect().Center());
  })) << "the near-miss popup, which shows in one place";
  EXPECT_FALSE(anyCover([](const Rect& cover) { return cover.Contains({270, 480}); }));
}

// Close behind, a pursuer rams the car as soon as it brakes: a person must see all of it, lights
// and tail, while it can catch the car. Neither the banner nor a plate lies over it, on the bends
// of level 5 either, where it swings out behind the car; once the banner hid its tail.
TEST_F(FairDriving, SeesAllOfThePursuerOnTheCarsTail) {
  constexpr float kClose = 12;
  constexpr int kLooks = 240;
  // The police car, end to end.
  constexpr float kHalfLength = 2.6f;
  constexpr float kHalfWidth = 1.1f;
  _road.LoadLevel(5);
  _road.StartAfresh(1);
  const Node& pursuer = _road.Level().Chasers().front()->GetNode();
  int looks = 0;
  int hidden = 0;
  const bool hasLooked = _driver.DriveUntil(_engine, [&] {
    const Node& car = _road.Player().GetNode();
    const Vec2 behind = Flat(car.Position()) - Flat(pursuer.Position());
    if (glm::length(behind) > kClose || glm::dot(behind, Flat(car.Forward())) < 0) return false;
    const Vec2 heading = glm::normalize(Flat(pursuer.Forward()));
    const Footprint body{Flat(pursuer.Position()), heading, kHalfLength, kHalfWidth};
    hidden += !_driver.Sight().Sees(body, pursuer.Position().y);
    return ++looks == kLooks;
  });
  ASSERT_TRUE(hasLooked) << looks;
  EXPECT_EQ(hidden, 0) << "of " << looks << " looks";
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

// The five levels that bench_fair, which drives every level on seeds that no test drives, found
// weakest: the fewest of their attempts won.
class FairDrivingLevel : public FairDriving, public testing::WithParamInterface<int> {};

TEST_P(FairDrivingLevel, WinsFromTheStartWithinThreeAttempts) {
  _road.LoadLevel(GetParam());
  EXPECT_LE(_driver.AttemptsToWin(_road, _engine, kAttempts), kAttempts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FairDrivingLevel, testing::Values(9, 17, 19, 24, 29),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor
