/*
 * Checks the blocks of named stats: lookup, sharing and copying, arithmetic, and errors on bad
 * content. Blocks are read from JSON and often compared through ToString, which prints the current
 * value and the maximum of each stat. The last two tests also need the engine, for spawned nodes
 * and for tables on file.
 */
#include "data/cars/reference_unit_vantor.h"
#include "data/economy_fixture.h"
#include "data/stats/settings_container.h"

namespace vantor {
namespace {

using enum SettingName;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Stats, AMissingStatReadsAsZeroWithoutBeingAdded) {
  const auto block = Author<Settings>(R"({"Speed": 18})");

  // The object returned for an absent stat is not part of the block, so this 5 is lost and the
  // next Get reads 0 again.
  block->Get(HP)->SetCurrent(5);
  EXPECT_EQ(block->Get(HP)->Current(), 0);
  EXPECT_EQ(block->ToString(), "Speed: 18 | 18\n");
  EXPECT_EQ(block->List()[0]->GetString({"name"}), "settings.Speed.name");
  EXPECT_EQ(block->List()[0]->GetIcon(), "UI/Icons/Settings/settings.speed.icon");
  EXPECT_THROW(Author<Settings>(R"({"Sped": 18})"), ContentError);
}

TEST(Stats, ABlockMadeFromSettingsSharesTheirValuesWhileCopiesDoNot) {
  const auto block = Author<Settings>(R"({"Speed": 18, "HP": 3})");
  const Settings shared(block->List());
  const auto clone = block->Clone();
  const auto read = FromDictionary<Settings>(block->Serialize());

  // Set reaches the entry that the block built from List also holds, so both read 30. The clone
  // and the block read back from a dictionary keep 18.
  block->Set(Speed, std::make_shared<Clamper>(30.0f));

  EXPECT_EQ(shared[Speed]->Current(), 30);
  EXPECT_EQ(clone->Get(Speed)->Current(), 18);
  EXPECT_EQ(read->ToString(), clone->ToString());
}

TEST(Stats, ArithmeticTouchesOnlyTheStatsThatBothBlocksHave) {
  // The operators change their left side in place. For Cage, + gives 1 + 2 = 3 and 9 + 4 = 13,
  // while Multyply scales current and maximum alike by the other's current value, 2. Contact keeps
  // Cage and takes over the missing Speed.
  const std::pair<std::function<void(Settings&, const Settings&)>, std::string> cases[] = {
      {[](auto& a, auto& b) { a + b; }, "Cage: 3 | 13\nHP: 4 | 4\n"},
      {[](auto& a, auto& b) { a - b; }, "Cage: -1 | 5\nHP: 4 | 4\n"},
      {[](auto& a, auto& b) { a.Multyply(b); }, "Cage: 2 | 18\nHP: 4 | 4\n"},
      {[](auto& a, auto& b) { a.Replace(b); }, "Cage: 2 | 4\nHP: 4 | 4\n"},
      {[](auto& a, auto& b) { a.Koef(b); }, "Cage: 5 | 9\nHP: 4 | 4\n"},
      {[](auto& a, auto& b) { a.Contact(b); }, "Cage: 1 | 9\nHP: 4 | 4\nSpeed: 7 | 7\n"},
      {[](auto& a, auto&) { a * 4 / 2; }, "Cage: 2 | 18\nHP: 8 | 8\n"},
  };
  for (const auto& [operation, expected] : cases) {
    // Made anew for each case, as the operation alters it. The minimum of -5 leaves room for 1 - 2
    // = -1.
    const auto block =
        Author<Settings>(R"({"Cage": {"min": -5, "current": 1, "max": 9}, "HP": 4})");
    operation(*block, *Author<Settings>(R"({"Cage": {"current": 2, "max": 4}, "Speed": 7})"));
    EXPECT_EQ(block->ToString(), expected);
  }
}

TEST(Stats, EachCopyOfATemplateHasItsOwnBlock) {
  EngineHarness engine;
  const auto first =
      engine.Spawn(R"({"components": {"SettingsContainer": {"settings": {"HP": 4}}}})");
  const auto second = Instantiate(first);

  first->GetComponent<SettingsContainer>()->GetSetting(HP)->SetCurrent(1);

  EXPECT_EQ(second->GetComponent<SettingsContainer>()->GetSetting(HP)->Current(), 4);
}

TEST(Stats, ANegativeOrEndlessSpeedInTheCarsTableFailsLoadingAndSaysWhere) {
  EngineHarness engine;
  const std::string shipped = Content::ReadFile("Tables/Cars", ".json").value();
  // Without this text, find would return npos and replace would throw. The 12 below is its length,
  // so just the number changes.
  ASSERT_THAT(shipped, HasSubstr(R"("Speed": 18,)"));
  // 1e39 is too large for a float, and so endless once read.
  const std::pair<std::string, std::string> speeds[] = {{"-18", "-18"}, {"1e39", "Infinity"}};
  for (const auto& [speed, shown] : speeds) {
    std::string planted = shipped;
    planted.replace(planted.find(R"("Speed": 18,)"), 12, R"("Speed": )" + speed + ",");
    engine.WriteContent("Tables/Cars", planted);

    EXPECT_THAT([] { Content::Load<ReferenceUnitsVantor>("Tables/Cars"); },
                ThrowsMessage<ContentError>(HasSubstr(
                    "Tables/Cars.json: items[0].grades.items[0].settings.Speed: " + shown +
                    " is out of range: it must be at least 0")));
  }
}

}  // namespace
}  // namespace vantor
