/*
 * Follows cars and loot boxes through their whole life: unlocking, upgrading, colours, saved
 * games, and the draw, payment and timing of boxes. The fixture builds three nearly identical
 * cars, so each test can work out its expected numbers from one small table. Box() adds a box
 * whose rewards are those cars, and its draws depend on the state of the cars at that moment.
 * GetRewards() has to lay out a reel before Buy() can land on a slot of it. A save can be passed
 * to both LoadCars() and Box() to begin from a stored state.
 */
#include <set>

#include "data/cars/data_units_vantor.h"
#include "data/economy_fixture.h"
#include "data/loot/data_loot_box.h"
#include "data/loot/data_loot_box_universal.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

using testing::ElementsAre;

// Three cars alike but for their ids, prices and ways of unlocking, and a box that holds them.
class Garage : public EconomyTest {
 protected:
  static std::string Table() {
    const std::string common = R"(
      "grades": {"items": [{"cards": 2, "settings": {"Speed": 10}},
                           {"cards": 4, "price": {"amount": 60}, "settings": {"Speed": 11}},
                           {"cards": 8, "price": {"amount": 30}, "settings": {"Speed": 12}}]},
      "colors": {"items": [{"id": "red"}, {"id": "blue", "price": {"amount": 70}}]})";
    return ReplaceAll(R"({"items": [
      {"id": "a", "isDefault": true, "rare": 0, "price": {"amount": 5}, COMMON},
      {"id": "b", "rare": 0, "price": {"amount": 50}, "prefab": "Models/bee", COMMON},
      {"id": "c", "rare": 1, "price": {"amount": 20}, "page": "Ads", "countAds": 2, COMMON}]})",
                      "COMMON", common);
  }

  void LoadCars(std::string_view save) {
    cars = Keep<DataUnitsVantor, ReferenceUnitsVantor>(Table(), save);
  }

  DataUnitVantor& Car(std::string_view id) { return Require(cars->GetItem<DataUnitVantor>(id)); }

  std::shared_ptr<DataLootBoxUniversal> Box(int probability, std::string_view save = "{}") {
    std::vector<std::string> rewards;
    // The id "gone" matches no car in the table, so each draw also has to cope with a reward that
    // can't be resolved.
    for (const char* id : {"a", "b", "c", "gone"}) {
      rewards.push_back(Format(
          R"({{"resource": {{"referenceType": "Units", "referenceId": "{0}"}}, "probability": {1}}})",
          id, probability));
    }
    const std::string table = R"({"items": [{"id": "box", "priceKeys": {"amount": 3},
        "price": {"resource": {"referenceId": "resources.money"}, "amount": 80},
        "priceTime": {"requirementTime": {"timeResource": "timer", "seconds": 20000}},
        "rewards": {"items": [)" +
                              Join(rewards, ",") + "]}}]}";
    return Keep<DataLootBoxesUniversal, ReferenceLootBoxesUniversal>(table, save)->Records().at(0);
  }

  // The base fixture is constructed before this member, so the store that Keep() registers with is
  // ready.
  std::shared_ptr<DataUnitsVantor> cars = Keep<DataUnitsVantor, ReferenceUnitsVantor>(Table());
};

TEST_F(Garage, ACarIsUnlockedByMoneyAdsOrAReward) {
  EXPECT_EQ(cars->BoughtUnitsCount(), 1);
  // Car a costs less but is already owned, so b is the cheapest offer of its rarity.
  EXPECT_EQ(cars->PriceByRare().at(0)->GetAmount(), 50);
  EXPECT_EQ(cars->MostChip()->GetAmount(), 20);
  EXPECT_TRUE(cars->GetByModel("bee")->Buy(*Car("b").Reference()->Price()));
  EXPECT_EQ(Money().Value(), 50);
  // The 50 left would cover c's price of 20, but c is unlocked by watching ads and so doesn't
  // count as ready to buy.
  EXPECT_FALSE(cars->ReadyToBuy());

  Car("c").IncrementAds();
  EXPECT_FALSE(Car("c").Bought());
  Car("c").IncrementAds();
  EXPECT_TRUE(Car("c").Bought());

  Car("b").SetBought(false);
  Car("b").Reward(nullptr, 1, true);
  EXPECT_TRUE(Car("b").Bought() && Car("b").HasWarning());
  EXPECT_EQ(Car("b").Cards(), 0);
  // The first reward unlocked the car and gave no cards. For a car that is owned, a reward of 5
  // adds a single card.
  Car("b").Reward(nullptr, 5, true);
  EXPECT_EQ(Car("b").Cards(), 1);
}

TEST_F(Garage, AnUpgradeTakesCardsAndMoneyOrNothing) {
  DataUnitVantor& car = Car("a");
  int upgrades = 0;
  const auto upgraded = cars->OnUnitLevelUpgraded.Add([&](auto&) { ++upgrades; });

  car.AddCards(3);
  // Three cards fall short of the 4 that the second grade needs, although the money would do. The
  // next attempt has enough cards but is one coin short of 60, and neither failure may take
  // anything.
  EXPECT_FALSE(car.LevelUp());
  car.AddCards(27);
  Money().Set(59);
  EXPECT_FALSE(car.LevelUp());
  EXPECT_EQ(car.MaxCardsRequire(), 14);

  Money().Set(200);
  EXPECT_TRUE(car.LevelUp());
  // The first grade's 2 cards no longer count, which leaves 4 + 8 = 12.
  EXPECT_EQ(car.MaxCardsRequire(), 12);
  EXPECT_TRUE(car.IsUpgradable());
  EXPECT_TRUE(car.LevelUpAds());
  EXPECT_FALSE(car.IsUpgradable());

  EXPECT_FALSE(car.LevelUp());
  EXPECT_FALSE(car.LevelUpAds());
  EXPECT_EQ(upgrades, 2);
  // The paid upgrade took 4 of the 30 cards and 60 of the 200 money. The one by ads took neither,
  // so 26 cards and 140 money remain.
  EXPECT_EQ(car.Cards(), 26);
  EXPECT_EQ(Money().Value(), 140);
  EXPECT_EQ(car.Settings()->Get(SettingName::Speed)->Current(), 12);
  EXPECT_EQ(car.GetDataSettings()->Get(SettingName::Speed)->Current(), 10);
}

TEST_F(Garage, TheNewCarBadgeIsAnnouncedOnlyForTheFirstAndTheLastCar) {
  std::vector<bool> announced;
  const auto warned = cars->OnWarningOnUnit.Add([&](bool any) { announced.push_back(any); });
  Car("a").SetHasWarning(true);
  Car("c").SetHasWarning(true);

  RarityMarks marks;
  for (const auto& car : cars->Records()) car->OnWarningsUpdate(marks);
  Car("c").SetHasWarning(false);

  // Car a was flagged too, yet only c's rarity is marked. After that update, clearing c alone is
  // enough to announce that no warning is left.
  EXPECT_EQ(marks, (RarityMarks{{1, true}}));
  EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(Garage, ColourChangesReachTheCarsCollection) {
  const auto colors = Car("a").Colors();
  const auto blue = colors->Records()[1];
  // Saved() clears the changed flag, so whatever sets it afterwards comes from the colour. The
  // purchase takes 70 of the 100 money.
  cars->Saved();

  EXPECT_TRUE(blue->Buy());
  EXPECT_TRUE(cars->Changed());
  colors->SetCurrent(blue);
  EXPECT_FALSE(colors->Records()[0]->IsCurrent());

  // Neither choosing the colour that is already current nor a purchase that fails, with 30 money
  // against a price of 70, may mark the collection as changed.
  cars->Saved();
  colors->SetCurrent(blue);
  EXPECT_FALSE(Car("b").Colors()->Records()[1]->Buy());
  EXPECT_FALSE(cars->Changed());
}

TEST_F(Garage, SavedCarsAndColoursThatAreGoneFallBackToTheDefaults) {
  // The save selects a car that no longer exists, gives b an odd type, and selects a colour that
  // is gone. Unknown entries are dropped, missing ones are added, and the choice returns to the
  // default car and to red.
  LoadCars(R"({"items": [
    {"id": "1", "refId": "gone", "value": true, "hasWarning": true},
    {"id": "2", "refId": "b", "type": 7, "bought": true, "hasWarning": true, "cards": 4},
    {"id": "3", "refId": "a", "colors": {"items": [{"id": "4", "refId": "mauve", "value": true}]}}]})");

  EXPECT_EQ(cars->Items().size(), 3u);
  EXPECT_EQ(cars->Current()->ReferenceId(), "a");
  EXPECT_TRUE(Car("a").Bought());
  EXPECT_EQ(Car("a").Colors()->Items().size(), 2u);
  EXPECT_EQ(Car("a").Colors()->Current()->ReferenceId(), "red");
  // Car b has the 4 cards for its second grade, and the 100 money covers the price of 60.
  EXPECT_TRUE(cars->HasUpgradable());
  EXPECT_TRUE(cars->HasWarnings());
  // The dropped car was saved with a warning as well. Once b's is cleared none may remain, so the
  // stale one isn't counted.
  Car("b").SetHasWarning(false);
  EXPECT_FALSE(cars->HasWarnings());
}

TEST_F(Garage, ARandomCarAvoidsTheExcludedAndIsNoneWhenAllAre) {
  EXPECT_EQ(cars->GetRandom({cars->GetItem("a"), cars->GetItem("c")})->ReferenceId(), "b");
  EXPECT_FALSE(cars->GetRandom(cars->Items()));
}

TEST_F(Garage, ACarDefinitionSurvivesItsDictionaryForm) {
  const auto copy = FromDictionary<ReferenceUnitVantor>(Car("c").Reference()->Serialize());

  EXPECT_EQ(copy->Page(), PageUnlock::Ads);
  EXPECT_EQ(copy->Cards(), 14);
  // Grade numbers outside the table are clamped: 99 gives the last grade and -3 the first, so
  // callers need no range check.
  EXPECT_EQ(copy->GetGrade(99)->Id(), "c.grades.2");
  EXPECT_EQ(copy->GetGrade(1)->Price()->GetAmount(), 60);
  EXPECT_EQ(copy->GetGrade(-3)->Settings()->Get(SettingName::Speed)->Current(), 10);
  // The table flags no colour as default, so the first one takes that role.
  EXPECT_TRUE(copy->Colors()->List().at(0)->IsDefault());
}

TEST_F(Garage, TheReelHoldsItsWinnerOnceInTheLandingZoneEvenWithNegativeWeights) {
  for (const auto& car : cars->Records()) car->SetScore(1);
  // The reel reports each probability less 50, so these give 20, 0 and -40. Drawing must still
  // work, and still vary, when all the weights are zero or negative.
  for (const int probability : {70, 50, 10}) {
    const auto box = Box(probability);
    std::set<std::string> winners;
    for (int spin = 0; spin < 100; ++spin) {
      const auto reel = box->GetRewards();
      const int32_t slot = box->Buy(PriceBase::None);

      ASSERT_EQ(reel.size(), 41u);
      ASSERT_TRUE(slot >= 24 && slot <= 35) << slot;
      // The winner has to be a distinct entry in the reel, or the slot that is returned wouldn't
      // identify it alone.
      ASSERT_EQ(std::ranges::count(reel, reel[slot]), 1);
      ASSERT_EQ(reel[slot]->Probability(), probability - 50);
      winners.insert(reel[slot]->ResourceId());
    }
    EXPECT_GT(winners.size(), 1u) << probability;
  }
}

TEST_F(Garage, CarsThatNeedNoMoreCardsLeaveTheReelAndAnEmptyReelCostsNothing) {
  const auto box = Box(70);
  Car("a").SetMaxGrade();
  Car("b").SetAmountValue(1);
  Car("b").AddCards(8);

  const auto reel = box->GetRewards();
  // With a and b out of the draw, the one remaining reward fills all 41 slots.
  ASSERT_EQ(std::ranges::count(reel, reel.at(0)), 41);
  EXPECT_EQ(reel[0]->TextLeft() + " " + reel[0]->TextRight(), "label_new label_legendary_1");

  // The 14 cards cover all of c's grades, so nothing is left to win. The purchase must then be
  // refused before any money is taken or an opening is counted.
  Car("c").AddCards(14);
  EXPECT_FALSE(box->IsNewCarAvailable());
  EXPECT_TRUE(box->GetRewards().empty());
  EXPECT_EQ(box->Buy(PriceBase::Money), -1);
  EXPECT_EQ(Money().Value(), 100);
  EXPECT_EQ(box->Got(), 0);
}

TEST_F(Garage, AnOpeningIsPaidTheWayItIsAskedFor) {
  const auto box = Box(70);
  // The money is there, but no reel has been laid out yet, so there is nothing to land on.
  EXPECT_EQ(box->Buy(PriceBase::Money), -1);
  box->GetRewards();

  EXPECT_EQ(box->Buy(PriceBase::Keys), -1);
  Keys().Set(4);
  EXPECT_EQ(box->Buy(PriceBase::Keys), box->RewardIndex());
  // The price is 3 of the 4 keys. A failed try with no keys came first and must not have used up
  // the reel.
  EXPECT_EQ(Keys().Value(), 1);
  box->Buy(PriceBase::ADS);
  EXPECT_EQ(box->ForADS(), 1);

  EXPECT_EQ(box->Buy(PriceBase::Money), box->RewardIndex());
  EXPECT_EQ(box->Buy(PriceBase::Money), -1);
  EXPECT_EQ(Money().Value(), 20);
  // The openings by keys, ad and money count, while the refused ones don't. The second try with
  // money fails because only 20 of the 80 is left.
  EXPECT_EQ(box->Got(), 3);
}

TEST_F(Garage, GrantedBoxesAddToThoseHeld) {
  const auto box = Box(70, R"({"items": [{"id": "1", "refId": "gone", "inProcess": true},
      {"id": "2", "refId": "box", "amount": 3.0, "rewared_loot_box_count": "lots"}]})");
  box->ApplyReward();
  EXPECT_EQ(engine.Logged().Count("Can not apply reward 0"), 1);

  ReferenceRewardUniversal(ReferenceType::LootBoxes, "box", 2).Pay();
  box->ApplyReward();
  box->OnComplete();

  // The 3 held and the 2 granted make 5, and completing an opening uses one.
  EXPECT_EQ(box->Amount(), 4);
  EXPECT_FALSE(box->HasReward());
}

TEST_F(Garage, AProcessTimesOutWhileTheGameIsClosedOrWhenSpedUp) {
  const auto box = Box(70, R"({"items": [{"id": "1", "refId": "box", "inProcess": true}]})");
  // The saved process carries no start time, so it counts as finished and doesn't block the box
  // for good.
  EXPECT_TRUE(box->IsTimeOut());

  box->Reset();
  box->OnTryStartAction();
  // Nine reductions aren't enough to use up the 20000 seconds, so the process is still running
  // until the ad completes it.
  for (int i = 0; i < 9; ++i) box->Reference()->DownTime();
  EXPECT_FALSE(box->TimeOutCheck());
  EXPECT_TRUE(box->CompleteByAds());

  box->FullDownTime();
  Pass(1);
  EXPECT_TRUE(box->TimeOutCheck());
}

TEST_F(Garage, AdOpeningsOfARefillingBoxComeBackUpToTheLimit) {
  const auto boxes = Keep<DataLootBoxes, ReferenceLootBoxes>(R"({"items": [{"id": "box",
      "adsPrice": {"id": "ad"}, "resourceTimer": {"timeResource": "timer", "seconds": 10}}]})");
  const auto box = boxes->Records()[0];

  EXPECT_EQ(box->GetCount(), 3);
  box->OnPay(true);
  box->OnPay(true);
  box->OnPay(false);
  Pass(11);
  // Two openings by ad bring the 3 down to 1, the declined one costs nothing, and 11 seconds cover
  // one refill of 10, which gives 2. The refill doesn't touch the purchase count, which stays at 2
  // through the dictionary form.
  EXPECT_EQ(box->GetCount(), 2);
  EXPECT_EQ(CastOrThrow<DataLootBox>(boxes->Create(box->Serialize(), box->Reference()))
                ->Boughts()
                .at("ad"),
            2);
}

}  // namespace
}  // namespace vantor
