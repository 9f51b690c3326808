/*
 * Puts one prize at z = 20, drives over it and checks the money paid, the bonus reported and
 * whether the prize still shows.
 */
#include "road/rewards/reward_mono.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

class Rewards : public StageFixture {
 protected:
  // The prop completes the include path, and the reward is a list of JSON fields without braces;
  // left empty, it overrides nothing.
  void LoadWith(std::string prop, std::string reward = "") {
    Load(R"("rewards": ["Prize"])",
         R"({"name": "Prize", "position": [0, 0, 20], "include": "Props/)" + prop +
             R"(", "components": {"RewardTrigger": {"reward": {)" + reward + "}}}}");
    _road->Start();
  }

  bool IsShown() { return _road->Level().Rewards().front()->GetNode().IsActive(); }
  double Money() { return _road->Saves().Money().AmountValue(); }
};

TEST_F(Rewards, ACollectedOneStaysHiddenAndPaysOnceThroughUpgradesAndRestarts) {
  LoadWith("Coin", R"("amount": 7)");
  const double before = Money();
  DriveToZ(25);
  EXPECT_EQ(Money(), before + 7);
  EXPECT_EQ(_road->Levels().RewardBonus()->Amount(), 7);
  EXPECT_TRUE(Scene::Find("CoinPickUp"));

  _road->Player().Crash();
  _road->Restart();
  // The upgrade must neither bring the prize back nor change the money, which is compared again
  // below.
  ASSERT_TRUE(_road->Data().CurrentUnit()->LevelUpAds());
  EXPECT_FALSE(IsShown());
  _road->Start();
  DriveToZ(25);
  EXPECT_EQ(Money(), before + 7);
}

TEST_F(Rewards, AMultiplyingOneReportsWhatItAdded) {
  LoadWith("Coin", R"("amount": 3, "rewardType": "Multiplication")");
  // Brings the money to exactly 100, so that tripling gives 300 and the bonus is the 200 added.
  ReferenceRewardUniversal(ReferenceType::Resources, "resources.money", 100 - Money()).Pay();
  DriveToZ(25);
  EXPECT_EQ(Money(), 300);
  EXPECT_EQ(_road->Levels().RewardBonus()->Amount(), 200);
}

TEST_F(Rewards, AKeyVanishesOnceEveryCarIsFullyUpgraded) {
  LoadWith("Key");
  for (const auto& car : _road->Data().Units()->Records()) {
    // Checked before each car's upgrade, so the key has to last until the final one.
    EXPECT_TRUE(IsShown());
    car->SetMaxGrade();
  }
  EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace vantor
