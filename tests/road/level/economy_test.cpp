/*
 * Simulates careers of thirty levels on the shipped tables, without driving, to see whether
 * rewards and prices keep a player supplied. Each level pays its rewards, lets its playing time
 * pass, asks for an interstitial and then shops until nothing more can be bought. The helpers
 * write what happened into one career record, and the test holds that record to its bounds. A
 * separate test checks the car table on which the boxes and upgrades draw.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/cars/data_color_vantor.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/prices/reference_price_resource.h"
#include "data/rewards/reference_reward_random.h"
#include "data/values/data_long.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "road/level/level_vantor.h"
#include "road/rewards/reward_mono.h"
#include "support/integrations/integrations_harness.h"

namespace vantor {

namespace {

using testing::Each;
using testing::IsEmpty;

// What had happened by the end of a career. Levels count from 1, and 0 is never.
struct Career {
  int firstPurchase = 0;
  int firstBox = 0;
  int firstNewCar = 0;
  int firstUpgrade = 0;
  int boxes = 0;
  int upgrades = 0;
  // The most levels in a row that ended without a purchase. With purchases at levels 1 and 4 only,
  // it is 2 after level 3.
  int longestDrought = 0;
  double earned = 0;
  std::vector<int> interstitialLevels;
  // Playing time alone, at a fixed length per level, so an interstitial after level 5 is noted at
  // 200.
  std::vector<double> interstitialSeconds;
};

// A player who wins each level with one near miss, watches no ad by choice, and spends at once: on
// one paint, then on every upgrade that the cards allow, and otherwise on boxes.
class Economy : public testing::TestWithParam<uint64_t> {
 protected:
  static constexpr int kSecondsPerLevel = 40;

  Career Play(int levels) {
    int lastTreat = 0;
    // The counter is a member because the helpers record it as the level at which something first
    // happened.
    for (_level = 1; _level <= levels; ++_level) {
      WinLevel();
      OfferInterstitial();
      if (Shop()) lastTreat = _level;
      _career.longestDrought = std::max(_career.longestDrought, _level - lastTreat);
    }
    return _career;
  }

  DataUnitsVantor& Cars() { return Require(_data.Data().Units()); }

  // Declared ahead of the two harnesses below, which are built on it and must be destroyed before
  // it. The seed is the test's parameter.
  EngineHarness _engine{{.seed = GetParam()}};

 private:
  void WinLevel() {
    const auto level = _data.Data().CurrentLevel()->Reference();
    const double before = _data.Money().Value();
    const auto stage = Content::LoadTemplate<LevelVantor>(level->TemplatePath());
    // Every pickup on the stage is paid, as if the player missed none. The template is only read,
    // not instantiated.
    for (const auto& pickUp : stage->Rewards()) pickUp->Reward()->Pay();
    level->Reward()->Pay();
    // The near miss: a tenth of the level's reward, with halves rounded away from zero, so 125
    // would give 13.
    _data.Money().Increment(std::round(level->Reward()->GetAmount() / 10));
    // Taken from the balance, so rewards in anything but money add nothing.
    _career.earned += _data.Money().Value() - before;

    // 160 frames of a quarter second make up the 40 seconds of the level.
    _engine.RunFrames(4 * kSecondsPerLevel, 0.25f);
    _data.Data().Levels()->CompleteCurrentLevel();
  }

  void OfferInterstitial() {
    bool isOver = false;
    _integrations.Ads().RequestInter("onlevelsuccess", [&] { isOver = true; });
    // A callback that has already run means that no ad was shown, so nothing is recorded.
    // Otherwise the function has to wait for it below, since the callback writes to a local
    // variable.
    if (isOver) return;
    _career.interstitialLevels.push_back(_level);
    _career.interstitialSeconds.push_back(_level * kSecondsPerLevel);
    WatchAd(_engine);
    ASSERT_TRUE(_engine.RunUntil([&] { return isOver; }));
  }

  bool Shop() {
    bool hasBought = false;
    // The order sets the priorities, because the first success ends the expression and the next
    // round starts again from keys. Money goes on a box only when neither an upgrade nor the paint
    // can be had.
    while (OpenBox(PriceBase::Keys) || Upgrade() || BuyPaint() || OpenBox(PriceBase::Money)) {
      hasBought = true;
    }
    return hasBought;
  }

  bool BuyPaint() {
    // The first test also keeps Buy from being called again, which limits a career to one paint.
    if (_career.firstPurchase || !Cars().Current()->Colors()->Records().at(1)->Buy()) return false;
    Note(_career.firstPurchase);
    return true;
  }

  bool Upgrade() {
    for (const auto& car : Cars().Records()) {
      if (!car->CheckUpgrade() || !car->LevelUp()) continue;
      Note(_career.firstUpgrade);
      ++_career.upgrades;
      // Returns after a single upgrade, so the shop tries a box for keys again before the next
      // one.
      return true;
    }
    return false;
  }

  bool OpenBox(PriceBase price) {
    DataLootBoxUniversal& box = Require(_data.Data().LootBox());
    // The reel is fetched before buying because the slot that Buy returns is an index into it. A
    // negative slot means that nothing was bought.
    const auto reel = box.GetRewards();
    const int slot = box.Buy(price);
    if (slot < 0) return false;

    const auto owned = Cars().BoughtUnitsCount();
    EXPECT_TRUE(reel.at(slot)->Pay());
    // Only a rise in the number of owned cars counts as a new one.
    if (Cars().BoughtUnitsCount() > owned) Note(_career.firstNewCar);
    Note(_career.firstBox);
    ++_career.boxes;
    return true;
  }

  void Note(int& first) const {
    if (first == 0) first = _level;
  }

  DataHarness _data{_engine};
  IntegrationsHarness _integrations{_engine, _data};
  Career _career;
  int _level = 0;
};

TEST_P(Economy, ThirtyLevelsKeepGivingAndLeaveSomethingToWant) {
  const Career career = Play(30);
  const auto cars = Cars().BoughtUnitsCount();
  fmt::print(
      "Earned {}. First paint at {}, box at {}, new car at {}, upgrade at {}. {} boxes, {} cars, "
      "{} upgrades, {} interstitials, at most {} levels without a treat.\n",
      career.earned, career.firstPurchase, career.firstBox, career.firstNewCar, career.firstUpgrade,
      career.boxes, cars, career.upgrades, career.interstitialLevels.size(), career.longestDrought);

  const auto between = [](int least, int most) {
    // Both ends are included. A lower bound of 1 also rejects 0, so the event must have happened
    // at all.
    return testing::AllOf(testing::Ge(least), testing::Le(most));
  };
  EXPECT_THAT(career.firstPurchase, between(1, 3));
  EXPECT_THAT(career.firstBox, between(1, 5));
  EXPECT_THAT(career.firstNewCar, between(1, 8));
  EXPECT_LE(career.longestDrought, 2);
  EXPECT_GE(career.upgrades, 4);
  // The table has 5 rarities of 3 cars, 15 in all, so at most 14 leaves at least one to win.
  EXPECT_THAT(cars, between(7, 14));
  EXPECT_TRUE(Cars().HasPrice());

  EXPECT_THAT(career.interstitialLevels, testing::SizeIs(between(5, 10)));
  EXPECT_THAT(career.interstitialLevels, Each(testing::Ge(5)));
  for (size_t i = 1; i < career.interstitialSeconds.size(); ++i) {
    // Levels are 40 s apart, so 90 s takes three of them: two levels give 80, three give 120.
    EXPECT_GE(career.interstitialSeconds[i] - career.interstitialSeconds[i - 1], 90);
  }
  EXPECT_THAT(_engine.Logged().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Luck, Economy, testing::Values(1, 2, 3, 4, 5));

TEST(CarTable, EveryRarityHasThreeCarsThatTheBoxGivesAndThatGainWithEachGrade) {
  EngineHarness engine;
  DataHarness data(engine);
  DataLootBoxUniversal& box = Require(data.Data().LootBox());
  // Called for its effect on the box, whose result is read next. The returned reel is not needed.
  box.GetRewards();
  std::map<std::string, float> chances;
  for (const auto& reward : box.RewardsResult()->List()) {
    chances[reward->ResourceId()] = reward->Probability();
  }

  std::map<int64_t, int> carsOfRarity;
  for (const auto& car : data.Data().Units()->Records()) {
    SCOPED_TRACE(car->Reference()->Id());
    ++carsOfRarity[car->Rare()];
    // A car that the box does not offer gets a chance of 0 from the map's operator and fails here
    // too.
    EXPECT_GT(chances[car->Reference()->Id()], 50);
    EXPECT_EQ(car->Colors()->Items().size(), 5u);
    for (int grade = 1; grade < car->Reference()->GradeCount(); ++grade) {
      for (const auto stat :
           {SettingName::Speed, SettingName::Accelerate, SettingName::Reduction}) {
        EXPECT_GT(car->GetGrade(grade)->Settings()->Get(stat)->Current(),
                  car->GetGrade(grade - 1)->Settings()->Get(stat)->Current());
      }
    }
  }
  EXPECT_THAT(carsOfRarity, testing::AllOf(testing::SizeIs(5), Each(testing::Pair(testing::_, 3))));
}

}  // namespace

}  // namespace vantor
