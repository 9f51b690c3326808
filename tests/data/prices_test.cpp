/*
 * Checks what prices and rewards do to a balance, when they refuse, and what they report. Each is
 * built from JSON or directly, finds its resource through the fixture's store, and is paid against
 * known starting amounts. Timers and ad prices move with Pass(), which advances the engine's time.
 * The remaining tests cover copies and dictionary forms, weighted draws and the small cost type.
 */
#include "data/cars/reference_unit_vantor.h"
#include "data/economy_fixture.h"
#include "data/prices/cost.h"
#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_dependence.h"
#include "data/prices/reference_price_time.h"
#include "data/rewards/reference_reward_random.h"
#include "data/rewards/reference_reward_resource.h"
#include "data/rewards/reference_reward_stats.h"
#include "data/rewards/reference_reward_weight.h"
#include "engine/core/time.h"

namespace vantor {
namespace {

using testing::ElementsAre;

using Prices = EconomyTest;

// The fields text follows a comma in the JSON, so it must hold at least one field.
std::shared_ptr<ReferencePrice> InMoney(const std::string& kind, const std::string& fields) {
  return Author<ReferencePrice>(R"({"resource": {"referenceId": "resources.money"}, "$type": ")" +
                                kind + "\", " + fields + "}");
}

TEST_F(Prices, EachKindMovesItsAmountTheRightWay) {
  const struct {
    std::string kind;
    std::string fields;
    double moneyAfter;
  } cases[] = {
      {"ReferencePriceResource", R"("amount": 2.5)", 98},
      {"ReferencePriceResource", R"("amount": 35, "round": -1)", 60},
      {"ReferencePriceResource", R"("amount": 101)", 100},
      {"ReferencePriceCard", R"("amount": 5)", 0},
      {"ReferencePriceGeometryProgression", R"("amount": 10, "q": 2)", 60},
      {"ReferencePriceTable", R"("amounts": [10, 20])", 80},
      {"ReferencePriceTableUniversal", R"("prices": [{"amount": 1}, {"amount": 2}, {}])", 98},
      {"ReferenceRewardUniversal", R"("amount": 5)", 105},
      {"ReferenceRewardUniversal", R"("amount": 3, "rewardType": "Multiplication")", 300},
      {"ReferenceRewardRandom", R"("minAmount": 7, "maxAmount": 7)", 107},
      {"ReferenceRewardResource", R"("amount": 5)", 105},
      {"ReferenceRewardEarning", R"("amount": 5)", 100},
      {"ReferenceRewardStats", R"("amount": 5)", 100},
  };
  for (const auto& [kind, fields, moneyAfter] : cases) {
    // Each case starts again from 100, so the expected values don't build on one another.
    Money().Set(100);
    InMoney(kind, fields)->Pay();
    EXPECT_EQ(Money().Value(), moneyAfter) << kind << " " << fields;
  }
  EXPECT_THAT(engine.Logged().Errors(), ElementsAre());
}

TEST_F(Prices, PendingRewardsShowButCannotBeSpentUntilValidated) {
  // The last argument holds the reward back: the balance shows 100 + 50 = 150, but only 100 can be
  // spent. A price of 130 therefore fails until the reward is validated, and then leaves 20.
  ReferenceRewardUniversal(ReferenceType::Resources, "resources.money", 50).Pay({}, 1, false);
  ReferencePriceResource price(ReferenceType::None, "resources.money", 130);

  EXPECT_EQ(Money().AmountValue(), 150);
  EXPECT_FALSE(price.Pay());
  Money().ValidateReward();
  EXPECT_TRUE(price.Pay());
  EXPECT_EQ(Money().AmountValue(), 20);
}

TEST_F(Prices, APriceInAnUnknownResourceCannotBePaid) {
  // Even an amount of 0 fails when there is no resource to take it from.
  EXPECT_FALSE(ReferencePriceResource(ReferenceType::Resources, "nothing", 0).Pay());
  EXPECT_EQ(engine.Logged().Count("Resource ID: nothing was not found!"), 1);
}

TEST_F(Prices, OnlyAPaymentThatGoesThroughAndHasACategoryIsReported) {
  ReferencePriceResource price(ReferenceType::Resources, "resources.gold", 20);
  price.SetId("hat");
  EXPECT_TRUE(price.Pay());
  EXPECT_EQ(engine.Logged().Count(" Fix category! hat"), 1);

  price.SetCategory("shop");
  EXPECT_TRUE(price.Pay());
  EXPECT_FALSE(price.Pay());
  // Of three payments of 20 from 50 gold, the first had no category and the third found only 10
  // left, so one report remains.
  EXPECT_THAT(ads.purchases, ElementsAre(FakeAds::Purchase{"soft_currency", "shop", "hat", 20}));
}

TEST_F(Prices, APriceBorrowsItsResourcesNamesUnlessItHasItsOwn) {
  const auto price = InMoney("ReferencePriceCard", R"("amount": 500)");
  // The icon is the resource's own with each suffix joined by an underscore. Setting one on the
  // price replaces the "coin" part only.
  EXPECT_EQ(price->GetIcon({"void"}), "coin_void");
  EXPECT_EQ(price->GetString({"name"}), "resources.money.name");
  EXPECT_EQ(price->GetAmountString(), "100/500");

  price->SetIcon("gem");
  EXPECT_EQ(price->GetIcon({"big", "red"}), "gem_big_red");
}

TEST_F(Prices, AnAdPriceAnswersOnceAndRestartsItsCooldownWhateverTheOutcome) {
  const auto price = Author<ReferencePriceAds>(R"({"placementId": "revive",
      "resource": {"referenceId": "resources.ads"},
      "requirement": {"timeResource": "timer", "seconds": 15}})");
  std::vector<bool> answers;
  const auto pay = [&] { return price->Pay([&](bool watched) { answers.push_back(watched); }); };

  // The ad is shown but not watched to the end. Pay() still returns true, because its result says
  // that the ad started, while the callback says whether it was watched.
  ads.isWatched = false;
  EXPECT_TRUE(pay());
  ads.isWatched = true;
  Pass(14);
  // At 14 of the 15 seconds the cooldown still holds, so no ad is shown, but the callback must
  // answer all the same.
  EXPECT_FALSE(pay());
  Pass(2);
  ads.isAvailable = false;
  // The cooldown is over but no ad is available. This refusal doesn't start a new cooldown, so the
  // next try succeeds at once.
  EXPECT_FALSE(pay());
  ads.isAvailable = true;
  EXPECT_TRUE(pay());

  EXPECT_THAT(answers, ElementsAre(false, false, false, true));
  EXPECT_THAT(ads.shown, ElementsAre("revive", "revive"));
}

TEST_F(Prices, ATimePriceFallsWithItsTimerButNeverBelowZero) {
  const auto price = Author<ReferencePriceTime>(R"({"minAmount": 10, "maxAmount": 100,
      "requirementTime": {"timeResource": "timer", "seconds": 40}})");
  price->Requirement().Update();

  EXPECT_EQ(price->GetAmount(), 100);
  Pass(10);
  // A quarter of the 40 seconds takes a quarter of the range: 100 - 90 * 0.25 = 77.5, which rounds
  // to 78. Once the time is up the price is 0, below the minimum of 10.
  EXPECT_EQ(price->GetAmount(), 78);
  Pass(100);
  EXPECT_EQ(price->GetAmount(), 0);
}

// A start ahead of now means that the clock went back since: the cooldown starts again then,
// and never lasts longer than its length, extended or not.
TEST_F(Prices, ACooldownNeverLastsLongerThanItsLengthAndNeverBlocksWithoutARecord) {
  // No length is given, so the default of 15 seconds applies.
  const auto timer =
      Author<RequirementTimeResource>(R"({"timeResource": "timer", "label": "{0}"})");
  timer->Update();
  // The recorded start is now an hour ahead. Counting from it would block for an hour, so the full
  // 15 seconds begin again from the new time.
  Time::SetClock(Time::UnixNow() - 3600);
  Pass(1);
  EXPECT_EQ(timer->Left(), 15);
  EXPECT_FALSE(timer->TimerCheck());
  Pass(15.5f);
  EXPECT_TRUE(timer->TimerCheck());

  // The extension by 30 is capped at the timer's length, so 15 seconds are left and not 45.
  timer->IncrementTimer(30);
  EXPECT_EQ(timer->Text(), "00:15");
  EXPECT_EQ(timer->Left(), 15);

  // Without a record there is no start to count from. The timer then reports itself as finished,
  // with -1 for the time left.
  timer->SetTimeResource("nothing");
  timer->Update();
  EXPECT_TRUE(timer->TimerCheck());
  EXPECT_EQ(timer->Left(), -1);
}

TEST_F(Prices, AListPaysInOrderUpToTheFirstFailureAndSkipsUnknownKinds) {
  const auto list = FromDictionary<ReferencePrices>(Saved(R"({"items": [
    {"$type": "ReferencePriceResource", "resource": {"referenceId": "resources.money"},
     "amount": 60.0},
    {"$type": "NoSuchPrice"},
    {"$type": "ReferencePriceResource", "resource": {"referenceId": "resources.money"},
     "amount": 60.0},
    {"$type": "ReferenceRewardUniversal", "resource": {"referenceId": "resources.money"},
     "amount": 1.0}]})"));

  // The unknown kind is dropped while reading and the others keep their order.
  EXPECT_EQ(list->ItemsPrice().size(), 3u);
  EXPECT_FALSE(list->Pay());
  // The first 60 is taken and not given back when the second fails, and the reward of 1 after the
  // failure is never reached.
  EXPECT_EQ(Money().Value(), 40);
}

TEST_F(Prices, AClonePaysAndSaysWhatItsOriginalDoesAndSharesNothing) {
  // Marks a case whose payment isn't tried, since an ad price takes no money and so has no balance
  // to compare.
  constexpr double kNotPaid = -1;
  const struct {
    std::string kind;
    std::string fields;
    double amount;
    double moneyAfterPay;
  } cases[] = {
      {"ReferencePriceResource", R"("amount": 35, "round": -1, "textLeft": "buy")", 40, 60},
      {"ReferencePriceAds", R"("amount": 35, "round": -1, "textLeft": "buy")", 40, kNotPaid},
      {"ReferenceRewardEarning", R"("amount": 5, "textLeft": "buy")", 0, 100},
      {"ReferenceRewardResource", R"("amount": 5, "textLeft": "buy")", 5, 105},
  };
  for (const auto& [kind, fields, amount, moneyAfterPay] : cases) {
    const auto price = InMoney(kind, fields);
    const auto clone = CastOrThrow<ReferencePrice>(price->Clone());

    EXPECT_EQ(clone->ToString(), kind);
    EXPECT_EQ(clone->GetAmount(), amount) << kind;
    EXPECT_EQ(clone->TextLeft(), "buy") << kind;
    if (moneyAfterPay != kNotPaid) {
      Money().Set(100);
      clone->Pay();
      EXPECT_EQ(Money().Value(), moneyAfterPay) << kind;
    }
    // Changing the copy must leave the original's amount as it was.
    clone->SetAmount(999);
    EXPECT_NE(price->Amount(), 999);
  }
}

TEST_F(Prices, ACarReadBackFromItsDictionaryFormKeepsItsAdsAndRarity) {
  const auto car = Author<ReferenceUnitVantor>(R"({"id": "vehicles.van", "countAds": 2,
      "maxRare": 3, "rare": 1, "grades": {"items": [{"cards": 0, "settings": {"Speed": 18}}]}})");

  const auto read = FromDictionary<ReferenceUnitVantor>(car->Serialize());

  EXPECT_EQ(read->AdsCount(), 2);
  EXPECT_EQ(read->MaxRare(), 3);
  EXPECT_EQ(read->Rare(), 1);
  // The grade has no id in the table, so it gets one made of the car's id and its own position.
  EXPECT_EQ(read->GetGrade(0)->Id(), "vehicles.van.grades.0");
}

TEST_F(Prices, AStatsRewardIsAWeightedSumTimesAWeightedMultiplier) {
  const auto reward = Author<ReferenceRewardStats>(
      R"({"additiveParameters": [{"key": "speed", "value": 10}, {"key": "other", "value": 9}]})");
  reward->AddMultiplyParameter({"speed", 0.5});
  reward->SetDictionary(
      std::make_shared<ReferenceRewardStats::Stats>(ReferenceRewardStats::Stats{{"speed", 2}}));

  // The sum is 10 * 2 = 20, as "other" has no stat and adds nothing. The multiplier is 1 + 0.5 * 2
  // = 2, which gives 40. Reading it from a clone shows that the parameters and the stats are
  // carried over.
  EXPECT_EQ(reward->Clone()->GetAmount(), 40);
}

TEST_F(Prices, DrawsFollowTheWeights) {
  const auto list = Author<ReferenceRewardsWeight>(R"({"items": [{"weight": 3}, {"weight": 1}]})");
  int first = 0;
  for (int i = 0; i < 2000; ++i) first += list->GetOne() == list->List()[0];

  // Weights of 3 and 1 give the first item three quarters of 2000 draws. The standard deviation is
  // about 19, so a margin of 80 is over four of them and chance failures are rare.
  EXPECT_NEAR(first, 1500, 80);
  // An empty list has nothing to draw, which is reported as null here and as -1 by the random
  // payment.
  EXPECT_FALSE(ReferenceRewardsWeight().GetOne());
  EXPECT_EQ(ReferenceRewardsRandom().PaySimple(), -1);
}

TEST(Cost, HoldsOneAmountOfEachCurrency) {
  EXPECT_EQ(static_cast<int32_t>(Cost(5)), 5);
  // A currency that the cost doesn't hold reads as -1, which can't be confused with a price of 0.
  EXPECT_EQ(Cost(5).GetCost(ValutaName::Gold), -1);
  EXPECT_THROW(Cost({Valuta(1), Valuta(2)}).GetCost(ValutaName::Gold), ArgumentError);
}

}  // namespace
}  // namespace vantor
