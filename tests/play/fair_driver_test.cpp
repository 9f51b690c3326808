#include "support/app/fair_driver.h"

#include <gmock/gmock.h>

#include "data/loot/data_loot_box_universal.h"
#include "engine/canvas/rect_transform.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/announcement_service.h"
#include "road/player/player_service.h"
#include "road/pursuit/chaser.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "screens/hud/item_resource_vantor.h"
#include "services/ability/ability_service.h"
#include "services/saves/data_service.h"
#include "support/app/game_harness.h"
#include "ui/windows/window_presenter.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;

Rect WorldRectOf(std::string_view path) {
  return FindActiveNode(path)->GetComponent<RectTransform>()->WorldRect();
}

// A pixel's box.
Rect At(Vec2 point) { return {point, {1, 1}}; }

// The whole game, with a driver who sees only what its interface leaves of the road.
class FairDriving : public testing::Test {
 protected:
  // On the menu of that level, then on the road.
  void Run(int level) {
    _driver.EnterLevel(level);
    _driver.StartAfresh(1);
    _game.Engine().RunSeconds(1);
    _driver.Sight().Look();
  }

  GameHarness _game{GameHarness::Start::Menu, {.video = VideoMode::Offscreen}};
  FairDriver _driver{_game};
};

TEST_F(FairDriving, SeesNothingUnderTheRaceDisplayOrTheBanner) {
  Run(3);
  const Rect progress = WorldRectOf("PanelMainVantor/Progress");

  EXPECT_TRUE(_driver.Sight().Hides(At(progress.Center()))) << "the level's progress";
  EXPECT_TRUE(_driver.Sight().Hides(At({270, 30}))) << "the banner";
  EXPECT_TRUE(_driver.Sight().Hides(At(WorldRectOf("PanelMainVantor/Speed").Center())));
  EXPECT_FALSE(_driver.Sight().Hides(At({270, 480})));
}

// The popup shows for a moment after each near miss, and the driver cannot see through it then.
TEST_F(FairDriving, SeesNothingUnderTheNearMissPopupWhileItShows) {
  Run(2);
  // Its letters, not the gaps between them, hide the road; the lower half is clear of the keys.
  Rect caption = WorldRectOf("PanelMainVantor/Popup/Caption");
  caption.size.y /= 2;
  ASSERT_FALSE(_driver.Sight().Hides(caption));

  WindowPresenter::AnnouncementService->ShowNearMiss(
      _game.App().Player().Player()->GetNode().Position());
  _game.Engine().RunSeconds(0.5f);
  _driver.Sight().Look();
  EXPECT_TRUE(_driver.Sight().Hides(caption));

  _game.Engine().RunSeconds(2.5f);
  _driver.Sight().Look();
  EXPECT_FALSE(_driver.Sight().Hides(caption));
}

// While the shield runs, its gauge swells by two fifths and back, over more of the road.
TEST_F(FairDriving, SeesNothingUnderTheShieldGaugeAsItPulses) {
  Run(2);
  const Rect gauge = WorldRectOf("PanelMainVantor/Gauge");
  const Vec2 beyond{gauge.Center().x, gauge.Max().y + gauge.size.y * 0.1f};
  ASSERT_FALSE(_driver.Sight().Hides(At(beyond)));

  WindowPresenter::AbilityService->ForceToStartAbility();
  _game.Engine().RunSeconds(0.4f);
  _driver.Sight().Look();

  EXPECT_TRUE(_driver.Sight().Hides(At(beyond)));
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
  _driver.EnterLevel(5);
  _driver.StartAfresh(1);
  const Node& pursuer = _game.App().Levels().Level()->Chasers().front()->GetNode();
  const Node& car = _game.App().Player().Player()->GetNode();
  int looks = 0;
  int hidden = 0;
  const bool hasLooked = _driver.DriveUntil(_game.Engine(), [&] {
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
  Run(2);
  const auto keys = FindActiveNode("Keys")->GetComponentsInChildren<ItemResourceVantor>();
  const auto price = _game.Data().LootBox()->Reference()->PriceKeys();
  ASSERT_EQ(std::ssize(keys), CeilToInt(price->GetAmount()));
  for (const auto& key : keys) {
    const Rect icon = key->GetNode().GetComponent<RectTransform>()->WorldRect();
    EXPECT_TRUE(_driver.Sight().Hides(At(icon.Center())));
  }
}

// The five levels that bench_fair, which drives every level on seeds that no test drives, found
// weakest: the fewest of their attempts won.
class FairDrivingLevel : public FairDriving, public testing::WithParamInterface<int> {};

TEST_P(FairDrivingLevel, WinsFromTheStartWithinThreeAttempts) {
  _driver.EnterLevel(GetParam());
  EXPECT_LE(_driver.AttemptsToWin(kAttempts), kAttempts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FairDrivingLevel, testing::Values(10, 12, 22, 27, 30),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor
