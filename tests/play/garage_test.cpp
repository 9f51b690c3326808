/*
 * Plays the garage page of the whole game through taps, swipes and drags, and checks what is
 * shown, what is owned and paid for, and which events and ad calls are recorded. Tests set money,
 * cards or grades straight in the data, often before OpenGarage, which also clears the recorded
 * calls, so that event lists and ad counts cover only what follows it. The hatchback is the car in
 * use at the start, and the paint and price helpers read its records whichever car is on show.
 */
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "engine/canvas/graphics/image.h"
#include "garage_fixture.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSecondPaint[] = "RightPaints/ItemColor";
constexpr char kLootBox[] = "WindowGarageVantor/LootBox";
constexpr char kBack[] = "WindowGarageVantor/Back";

class GarageTest : public GarageFixture {
 protected:
  double NextGradePrice() const { return Car("hatchback")->NextGrade()->Price()->GetAmount(); }
  double BoxPrice() const { return game.Data().LootBox()->Reference()->Price()->GetAmount(); }
  std::shared_ptr<DataColorVantor> SecondPaint() const {
    return Car("hatchback")->Colors()->Records().at(1);
  }
  size_t AdCalls(std::string_view call) const { return game.Calls().Of("mediation", call).size(); }

  // Far enough in for interstitials and the banner.
  void ReachLevelWithAds() { game.Data().Levels()->SetLevel(7); }

  void WatchAdFor(const std::string& car) {
    game.WaitForAds();
    game.Tap(Card(car) + "/WatchAd");
    WatchAd(game.Engine());
  }

  // A negative distance leafs on to the next rarity and a positive one back; the half second lets
  // the strip settle before anything is looked up.
  void Swipe(float distance) {
    DragNode(game.Engine(), game.Find("WindowGarageVantor/Strip"), {distance, 0});
    game.Engine().RunSeconds(0.5f);
  }
};

TEST_F(GarageTest, APaintAnUpgradeAndACarFromAdsAreKeptAfterARelaunch) {
  const double cost = SecondPaint()->Reference()->Price()->GetAmount() + NextGradePrice();
  // The two purchases take the exact cost, so 5 coins must be left in the end; the cards are just
  // what the next grade asks for, so none remain.
  Money().Set(cost + 5);
  Car("hatchback")->AddCards(Car("hatchback")->NextGrade()->Cards());
  game.Relaunch();
  OpenGarage();

  game.Tap(kSecondPaint);
  EXPECT_EQ(Preview().UnitColor(), SecondPaint());
  game.Tap(kUpgrade);
  game.WaitForPage(Page::Upgrade);
  game.Tap("WindowUpgradeUnitVantor/Ok");
  game.WaitForPage(Page::Shop);
  // The reference holds how many ads the car costs, while AdsCount of the car itself counts those
  // watched.
  for (int64_t i = 0; i < Car("taxi")->Reference()->AdsCount(); ++i) WatchAdFor("taxi");
  game.Tap(kBack);
  game.WaitForPage(Page::Base);
  // The first closing and the opening come from the trip to the upgrade page and back, the last
  // closing from the back button. The ads for the taxi add no garage event.
  EXPECT_THAT(GarageEvents(), ElementsAre("change_color soft", "upgrade soft", "closed tap",
                                          "opened tap", "closed tap"));

  game.Relaunch();
  EXPECT_EQ(Money().Value(), 5);
  EXPECT_TRUE(SecondPaint()->Bought());
  EXPECT_TRUE(SecondPaint()->IsCurrent());
  EXPECT_EQ(Car("hatchback")->Level(), 1);
  EXPECT_EQ(Car("hatchback")->Cards(), 0);
  EXPECT_TRUE(Car("taxi")->Bought());
  // Unlocking the taxi also made it the current car, so the garage opens on it rather than on the
  // hatchback.
  OpenGarage();
  EXPECT_EQ(game.TextOf("WindowGarageVantor/CarName"), "City Cab");
}

TEST_F(GarageTest, OnlyWatchedAdsCountAndTheCarTheyUnlockBecomesTheGaragesOwn) {
  const int64_t needed = Car("taxi")->Reference()->AdsCount();
  OpenGarage();
  game.Tap(Card("taxi") + "/WatchAd");
  SkipAd(game.Engine());
  EXPECT_FALSE(game.IsShown("WindowWarning"));
  EXPECT_EQ(game.TextOf(Card("taxi") + "/WatchAd"), "X" + std::to_string(needed));

  // Starting from 1 leaves one ad to go: with 3 needed, two are watched and the label falls from
  // X3 to X1.
  for (int64_t i = 1; i < needed; ++i) WatchAdFor("taxi");
  EXPECT_EQ(game.TextOf(Card("taxi") + "/WatchAd"), "X1");
  game.Tap(Card("taxi"));
  EXPECT_EQ(Preview().Unit(), Car("hatchback"));

  WatchAdFor("taxi");
  EXPECT_FALSE(game.IsShown(Card("taxi") + "/Locked"));
  EXPECT_EQ(Preview().Unit(), Car("taxi"));
  EXPECT_EQ(game.TextOf("WindowGarageVantor/CarName"), "City Cab");
  Money().Set(10000.0);
  // The same paint button now buys for the taxi; SecondPaint still means the hatchback's paint,
  // which must stay unsold.
  game.Tap(kSecondPaint);
  EXPECT_TRUE(Car("taxi")->Colors()->Records().at(1)->Bought());
  EXPECT_FALSE(SecondPaint()->Bought());
}

TEST_F(GarageTest, WithoutAnAdTheCardWarns) {
  OpenGarage();
  // Only later loads fail: the ad loaded before this is still played and counted, and the tap
  // after it finds none.
  SetStandIn("mediation.load", "fail");
  WatchAdFor("taxi");
  game.Tap(Card("taxi") + "/WatchAd");

  EXPECT_THAT(TakeWarning(), HasSubstr("No video"));
  EXPECT_EQ(Car("taxi")->AdsCount(), 1);
}

TEST_F(GarageTest, WhatCannotBeBoughtSaysWhyAndReportsNothing) {
  OpenGarage();
  // The upgrade lacks a card as well as coins here, and the shortage of coins is the one told.
  // With 10000 coins below, the same button asks for the card.
  for (const char* control : {kSecondPaint, kUpgrade, kLootBox}) {
    game.Tap(control);
    EXPECT_THAT(TakeWarning(), HasSubstr("coins")) << control;
  }

  // Pick-ups of an unfinished level cannot be spent.
  Money().Increment(BoxPrice(), false);
  game.Tap(kLootBox);
  EXPECT_THAT(TakeWarning(), HasSubstr("coins"));

  Money().Set(10000.0);
  game.Tap(kUpgrade);
  EXPECT_EQ(TakeWarning(), "You need 1 card");

  // The button hides at the top grade, but a press may be under way.
  Car("hatchback")->AddCards(100);
  Car("hatchback")->SetMaxGrade();
  game.Tap(kUpgrade);
  EXPECT_THAT(TakeWarning(), HasSubstr("top level"));

  EXPECT_EQ(Money().Value(), 10000);
  EXPECT_FALSE(SecondPaint()->Bought());
  EXPECT_THAT(GarageEvents(), IsEmpty());
}

TEST_F(GarageTest, AnOwnedPaintIsFreeAndTheWornOneChangesNothing) {
  SecondPaint()->OnBuy(true);
  OpenGarage();
  game.Tap("LeftPaints/ItemColor");
  EXPECT_THAT(GarageEvents(), IsEmpty());

  game.Tap(kSecondPaint);
  EXPECT_THAT(GarageEvents(), ElementsAre("change_color tap"));
  EXPECT_TRUE(game.IsShown(std::string(kSecondPaint) + "/Current"));
  EXPECT_EQ(game.Find(Card("hatchback") + "/Picture").GetComponent<Image>()->GetSprite(),
            SecondPaint()->Reference()->GetSprite());
}

TEST_F(GarageTest, EveryUpgradeArrowFollowsTheMoney) {
  Car("hatchback")->AddCards(1);
  Car("pickup")->AddCards(1);
  OpenGarage();

  // Rich comes first so that the arrows have to appear and then go again on the open page: at the
  // tab, at the card of a car not in use and at the upgrade button.
  for (const bool isRich : {true, false}) {
    Money().Set(isRich ? 10000.0 : 0.0);
    EXPECT_EQ(game.IsShown("Tab0/Upgradable"), isRich);
    EXPECT_EQ(game.IsShown(Card("pickup") + "/Upgradable"), isRich);
    EXPECT_EQ(game.IsShown(std::string(kUpgrade) + "/Ready"), isRich);
  }
}

TEST_F(GarageTest, ANewCarIsMarkedUntilItIsChosen) {
  Car("rally")->Reward(nullptr, 1, true);
  OpenGarage();
  game.Tap("Tab3");
  // Opening the tab is not enough to clear the marks; the tap on the card does that.
  EXPECT_TRUE(game.IsShown("Tab3/Warning"));
  EXPECT_TRUE(game.IsShown(Card("rally") + "/New"));
  EXPECT_FALSE(game.IsShown("TopBar/Vip"));

  game.Tap(Card("rally"));
  EXPECT_FALSE(game.IsShown("Tab3/Warning"));
  EXPECT_FALSE(game.IsShown(Card("rally") + "/New"));
  EXPECT_TRUE(game.IsShown("TopBar/Vip"));
  EXPECT_EQ(game.Data().CurrentUnit(), Car("rally"));
  EXPECT_THAT(GarageEvents(), ElementsAre("change_car tap"));

  // The next visit opens on its rarity, wherever the last one ended.
  game.Tap("Tab1");
  game.Tap(kBack);
  OpenGarage();
  EXPECT_TRUE(game.IsShown(Card("rally") + "/Selected"));
}

TEST_F(GarageTest, SwipesLeafThroughTheRaritiesButStopShortOfTheLast) {
  OpenGarage();
  Swipe(400);
  EXPECT_TRUE(IsReachable(game.Find(Card("hatchback"))));

  // The repeated rally shows that a fourth swipe goes no further. The single swipe back then
  // reaches muscle at once, so the swipe in vain was not stored up.
  for (const char* car : {"van", "muscle", "rally", "rally"}) {
    Swipe(-400);
    EXPECT_TRUE(IsReachable(game.Find(Card(car)))) << car;
  }
  Swipe(400);
  EXPECT_TRUE(IsReachable(game.Find(Card("muscle"))));
  EXPECT_FALSE(game.IsShown(Card("rally")));
}

TEST_F(GarageTest, DraggingTheCarTurnsItAndIsReportedOnce) {
  OpenGarage();
  const Vec3 before = Preview().Model()->Forward();
  DragNode(game.Engine(), game.Find("WindowGarageVantor/Turntable"), {400, 0});

  // Between directions of unit length, a dot product below 0.9 means a turn of more than about 26
  // degrees.
  EXPECT_LT(glm::dot(before, Preview().Model()->Forward()), 0.9f);
  EXPECT_THAT(GarageEvents(), ElementsAre("tap_spin tap"));
}

TEST_F(GarageTest, EveryCarFitsTheScreenAtItsTopGrade) {
  const auto cars = game.Data().Units()->Records();
  for (const auto& car : cars) car->SetMaxGrade();
  OpenGarage();

  for (const auto& car : cars) {
    game.Tap("Tab" + std::to_string(car->Rare()));
    game.Tap("[ItemUnit] " + car->ReferenceId());
    EXPECT_EQ(Preview().Unit(), car);
    EXPECT_TRUE(game.IsShown("MaxGrade"));
    EXPECT_FALSE(game.IsShown(kUpgrade));
    EXPECT_THAT(TextFaults(game.Find("WindowGarageVantor")), IsEmpty());
  }
}

TEST_F(GarageTest, OnlyBrowsingEndsInAnInterstitialAndTheBannerWaitsOutside) {
  ReachLevelWithAds();
  OpenGarage();
  // The request made inside the garage is held back, then answered on the menu without being made
  // again.
  game.Windows().RequestBanner();
  EXPECT_EQ(AdCalls("ShowBanner"), 0);

  game.Tap(kBack);
  WatchAd(game.Engine());
  game.WaitForPage(Page::Base);
  EXPECT_EQ(AdCalls("ShowInterstitial"), 1);
  EXPECT_EQ(AdCalls("ShowBanner"), 1);
}

TEST_F(GarageTest, AnAffordableBoxOpensTheRouletteAndSparesTheAdOnLeaving) {
  ReachLevelWithAds();
  Money().Set(BoxPrice());
  OpenGarage();
  game.Tap(kLootBox);
  game.Tap("WindowWarningInterstitialVantor/Confirm");
  WatchAd(game.Engine());
  game.Tap("WindowLootBoxProcessingVantor/Open");
  game.WaitUntil("the payment", [this] { return Money().Value() == 0; });

  // The one interstitial is the ad announced before the roulette; closing the garage for the
  // roulette adds no second.
  EXPECT_THAT(GarageEvents(), ElementsAre("buy_vehicle soft", "closed tap"));
  EXPECT_EQ(AdCalls("ShowInterstitial"), 1);
}

TEST_F(GarageTest, TheRouletteLeadsBackToTheGarageWhichShowsThePrizeOnlyIfItWasSelected) {
  const std::string roulette = "WindowLootBoxProcessingVantor";
  Money().Set(2 * BoxPrice());
  OpenGarage();

  for (const bool selects : {false, true}) {
    game.Tap(kLootBox);
    game.Tap(roulette + "/Open");
    EXPECT_FALSE(game.IsShown("WindowMainMenuVantor"));
    game.WaitFor(roulette + "/ResultPanel/Ok", 20);
    // The roulette shows its prize in the garage's own preview, so it has to be read before Ok,
    // which brings the hatchback back if the prize was not selected.
    const auto prize = Preview().Unit();
    game.Engine().RunSeconds(2);
    if (selects) game.Tap(roulette + "/ResultPanel/Select");
    game.Tap(roulette + "/ResultPanel/Ok");
    game.WaitFor("WindowGarageVantor");

    const auto expected = selects ? prize : Car("hatchback");
    EXPECT_EQ(game.CurrentPage(), Page::Shop);
    EXPECT_FALSE(game.IsShown(roulette));
    EXPECT_TRUE(prize->Bought());
    EXPECT_EQ(game.Data().CurrentUnit(), expected);
    EXPECT_EQ(Preview().Unit(), expected);
    EXPECT_TRUE(game.IsShown("[ItemUnit] " + expected->ReferenceId() + "/Selected"));
  }

  EXPECT_EQ(Money().Value(), 0);
  game.Tap(kBack);
  game.WaitForPage(Page::Base);
  EXPECT_TRUE(game.CanTap("WindowMainMenuVantor/Start"));
}

TEST_F(GarageTest, AnUpgradeIsPaidForOnlyAfterItsAnnouncedAd) {
  ReachLevelWithAds();
  Money().Set(NextGradePrice());
  Car("hatchback")->AddCards(1);
  OpenGarage();
  game.Tap(kUpgrade);
  game.WaitForPage(Page::WarningADS);
  game.Tap("WindowWarningInterstitialVantor/Confirm");
  // Confirming the announcement does not raise the grade yet; grade and payment come once the ad
  // has been watched.
  EXPECT_EQ(Car("hatchback")->Level(), 0);

  WatchAd(game.Engine());
  game.WaitForPage(Page::Upgrade);
  EXPECT_EQ(Car("hatchback")->Level(), 1);
  EXPECT_EQ(Money().Value(), 0);
  EXPECT_EQ(AdCalls("ShowInterstitial"), 1);
}

}  // namespace
}  // namespace vantor
