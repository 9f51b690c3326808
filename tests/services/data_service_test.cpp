/*
 * Checks the player's data against the shipped tables and through play: that named records exist
 * and link up, that prices can be paid, and that look-ups, play time, analytics and upgrade badges
 * behave. Most tests share a fixture whose harness can quit and launch the game again, which is
 * how values that must outlive a launch are tested. The last part uses a small container service
 * of its own to check how listed resources become nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/actions/data_action.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "data/values/data_string.h"
#include "engine/content/json.h"
#include "engine/scene/node.h"
#include "services/container_service.h"
#include "services/upgradable_items_service.h"
#include "support/services/data_harness.h"

namespace vantor {
namespace {

using testing::IsEmpty;

class PlayerData : public testing::Test {
 protected:
  // Asked of the harness on each call, so a test that relaunches the game does not hold on to an
  // earlier reference.
  DataService& Service() { return game.Data(); }

  EngineHarness engine;
  DataHarness game{engine};
};

TEST_F(PlayerData, TheShippedTablesBindEveryNamedRecord) {
  const DataService& data = Service();
  const std::vector<std::shared_ptr<Data>> records = {
      data.MoneyData(),     data.Scores(),           data.BestScores(),
      data.LevelKeysData(), data.LootBox(),          data.AdsToMoney(),
      data.SoundsEnabled(), data.VibrationEnabled(), data.NotificationEnabled(),
      data.Privacy(),       data.IsFirstLaunch(),    data.RateUs(),
      data.LaunchesData(),  data.BattlesEndCount(),  data.LastRateUsLevelIndex(),
      data.LastAdsDate(),   data.AdsOrderId(),       data.AdsLongId(),
      data.BannerEnabled(), data.AnalyticData(),     data.VersionInfo(),
      data.TokenData()};
  // The index in the message tells which record of the list is missing.
  for (size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(records[i]) << i;

  // Both look-ups must lead to the same object, not to an equal copy, or a change made through one
  // would not be seen through the other.
  EXPECT_EQ(data.Actions()->Items().front(), data.AdsToMoney());
  EXPECT_EQ(data.LootBox()->Reference()->PriceKeys()->GetData(), data.LevelKeysData());
  // The start of the cycle is an index into the levels, so it must stay below their number.
  EXPECT_LT(data.Levels()->Reference()->StartCycle(), std::ssize(data.Levels()->Items()));
  for (const auto& level : data.Levels()->Reference()->List()) {
    EXPECT_TRUE(Content::FindFile(level->TemplatePath(), ".json")) << level->Id();
  }
}

TEST_F(PlayerData, EveryShippedCarHasItsPicturesAndStatsAndIsInTheLootBox) {
  const auto cars = Service().Units()->Records();
  // Exactly one car may be the default: neither none nor two will do.
  EXPECT_EQ(std::ranges::count_if(cars, &DataUnitVantor::IsDefault), 1);
  EXPECT_EQ(Service().LootBox()->GetRewardsCount(), std::ssize(cars));

  for (const auto& car : cars) {
    SCOPED_TRACE(car->ReferenceId());
    const auto definition = car->Reference();
    EXPECT_TRUE(Content::FindFile(definition->TemplatePath(), ".json"));
    EXPECT_TRUE(definition->GetSprite({"lock"}));
    for (const auto& color : definition->Colors()->List()) EXPECT_TRUE(color->GetSprite());
    for (const auto& stat : car->Settings()->List()) EXPECT_TRUE(stat->GetSprite());

    for (const auto stat : {SettingName::Speed, SettingName::Accelerate, SettingName::Reduction}) {
      float below = 0;
      for (const auto& grade : definition->Grades()->List()) {
        const float value = grade->Settings()->Get(stat)->Current();
        // The exchange hands over the previous grade's value and stores this one, so each grade
        // must be strictly better: 3, 5, 5 would fail at the last. As it starts from 0 for each
        // stat, the first grade must be above zero.
        EXPECT_GT(value, std::exchange(below, value));
      }
    }
  }
}

TEST_F(PlayerData, TheShippedAdPricesCanBePaid) {
  const auto action = Service().AdsToMoney()->Reference();
  const auto cars = Service().Units()->Reference();

  for (const auto& price : {action->PriceAds(), cars->PriceAds(), cars->PriceColor()}) {
    EXPECT_TRUE(price->Pay());
    EXPECT_TRUE(price->Requirement().DataResource());
  }
  // Paying a reward gives to the player, which is why the money goes up.
  action->Reward()->Pay();
  EXPECT_GT(game.Money().Value(), 0);
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(PlayerData, LookUpsOfAnUnknownKindThrowOrGiveNothingAsEachPromises) {
  using enum ReferenceType;
  // The same missing id throws in the plain form and gives nothing in the typed one. A record of
  // another type also gives nothing, while a whole table asked for as the wrong type throws.
  EXPECT_THROW(Service().GetData(Features, "x"), KeyNotFoundError);
  EXPECT_FALSE(Service().GetData<Data>(Features, "x"));
  EXPECT_FALSE(Service().GetData<DataBool>(Longs, "longs.keys"));
  EXPECT_THROW(Service().GetDatas<DataBools>(Longs), InvalidCastError);

  // References work the other way round for a single id: the plain form gives nothing and the
  // typed one throws.
  EXPECT_FALSE(game.References().GetRef(Features, "x"));
  EXPECT_THROW(game.References().GetRef<ReferenceLong>(Features, "x"), KeyNotFoundError);
  EXPECT_FALSE(game.References().GetRefs<ReferenceBools>(Longs));
  EXPECT_FALSE(game.References().GetRefs<ReferenceBools>(Features));
  EXPECT_EQ(engine.Logged().Count("Type: <color=#FFEB04>Features</color>"), 1);
}

TEST_F(PlayerData, PlayTimeAddsUpOverLaunchesAndTheRegistrationDateStays) {
  const auto registered = [this] {
    return Service().Resources()->GetItem("resources.registrationDate")->AmountValue();
  };
  const double first = registered();
  EXPECT_NEAR(first, EngineHarness::kStartDate, 1);

  engine.RunSeconds(3);
  EXPECT_EQ(Service().GetAndSavePlaytime(), 3);
  // A second call at the same moment must add nothing, or the 3 s would be counted twice.
  EXPECT_EQ(Service().GetAndSavePlaytime(), 3);
  game.Relaunch();
  engine.RunSeconds(2);

  // 3 s from the first launch and 2 s from this one. A count that began anew would give 2.
  EXPECT_EQ(Service().GetAndSavePlaytime(), 5);
  EXPECT_EQ(registered(), first);
}

TEST_F(PlayerData, AnalyticsParametersDescribeTheCarAndTheRun) {
  const auto level = Service().CurrentLevel();
  level->SetReachedWayProgress(0.474f);
  level->SetPoliceState("chasing");
  level->IncrementNearMissCount();
  Service().IncrementBattles();
  game.Money().Increment(7, false);
  // Some parameters hold a 64-bit number and others a plain int, and the expected dictionaries
  // keep the two apart.
  const int64_t one = 1;

  // An exit is reported as a loss, and the progress of 0.474 as a whole percentage, 47.
  EXPECT_EQ(*Service().GetParametersForSendFinish(ResultType::Exit),
            (Dictionary{{"level_name", "levels.0"},
                        {"level_number", one},
                        {"progress", 47.0f},
                        {"result", "lose"},
                        {"time", 0.0},
                        {"level_loop", one},
                        {"continue", 0},
                        {"police", "chasing"},
                        {"accelerations", 0},
                        {"tricks", 1},
                        {"accidents", 0},
                        {"next_waypoint", 0}}));
  // A victory reports 100, although the way progress still stands at 0.474.
  EXPECT_EQ(Service().GetParametersForSendFinish(ResultType::Victory)->At("progress"),
            Value(100.0f));
  // Without a car the ids become the text NULL and the numbers 0, so no key is left out.
  EXPECT_EQ(*Service().GetGlobalParametersWithUnit(1, false, nullptr, 1),
            (Dictionary{{"level_count", one},
                        {"payer", false},
                        {"subscription", "none"},
                        {"soft_balance", 7.0},
                        {"shield_charge", 0},
                        {"playtime", one},
                        {"connection", true},
                        {"vehicle_id", "NULL"},
                        {"vehicle_count", 0},
                        {"vehicle_level", 0},
                        {"color_id", "NULL"}}));
  // Called without arguments, it describes the player's current car instead.
  EXPECT_EQ(Service().GetGlobalParameters()->At("color_id"), Value("vehicles.hatchback.colors.1"));
}

TEST_F(PlayerData, BeforeLoadingOnlyTheCarsIdHasAStandInForTheFinishEvent) {
  game.Quit();
  game.Launch();

  // The keys are all there before the data is loaded, but only the car's id has a text; the others
  // hold null.
  EXPECT_EQ(*Service().GetDefaultParametersForSendFinish(), (Dictionary{{"vehicle_id", "NULL"},
                                                                        {"vehicle_count", nullptr},
                                                                        {"vehicle_level", nullptr},
                                                                        {"color_id", nullptr},
                                                                        {"police", nullptr}}));
}

TEST_F(PlayerData, TheUpgradeBadgeFollowsCardsMoneyAndGrade) {
  const UpgradableItemsService badges(Service());
  engine.RunFrames(2);
  const auto car = game.Car("hatchback");
  const double price = car->NextGrade()->Price()->GetAmount();

  // The money is exactly enough, so only the cards are lacking.
  game.Money().Set(price);
  EXPECT_FALSE(car->IsUpgradable());
  car->AddCards(car->NextGrade()->Cards() * 2);
  EXPECT_TRUE(Service().Units()->HasUpgradable());
  // One less than the price is too little, while the exact price was enough just before.
  game.Money().Set(price - 1);
  EXPECT_FALSE(car->IsUpgradable());
  game.Money().Set(price * 2);

  RarityMarks upgradable;
  RarityMarks warnings;
  badges.UpdateWarnings(car, upgradable, warnings);
  // The mark is filed under the car's rarity, here 0.
  EXPECT_EQ(upgradable, (RarityMarks{{0, true}}));
  ASSERT_TRUE(car->LevelUp());
  // The level-up uses up money and cards, and what is left must not suffice for the next grade.
  EXPECT_FALSE(Service().Units()->HasUpgradable());
}

// Lists two resources under the prefix Things/, of which the test writes content only for the
// first.
class Props : public ContainerService {
 public:
  Props() : ContainerService("Things/") {}

 private:
  struct Row : Resource {
    Row(int32_t id, std::string path) {
      // Set in the body because a constructor's initializer list cannot name members of a base
      // class.
      _id = id;
      _resource = std::move(path);
    }
  };

  ResourceList GetResources() const override {
    return {std::make_shared<Row>(1, "cone"), std::make_shared<Row>(2, "missing")};
  }
};

TEST(ContainerService, GivesTheCopyItMakes) {
  EngineHarness engine;
  engine.WriteContent("Things/cone", "{}");
  Props props;

  const auto cone = props.Instantiate(1, {1, 2, 3}, {});
  ASSERT_TRUE(cone);
  EXPECT_EQ(cone->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(cone->Parent(), props.Container());
  // Id 2 is listed but has no content, and id 3 is not listed at all. Both give nothing, yet only
  // one loading error is logged.
  EXPECT_FALSE(props.Instantiate(2, {}, {}));
  EXPECT_FALSE(props.Instantiate(3, {}, {}));
  EXPECT_EQ(engine.Logged().Count("Loading error"), 1);
}

}  // namespace
}  // namespace vantor
