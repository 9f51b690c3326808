/*
 * Checks less common definitions and the records kept for them, among them bonuses, messages and
 * abilities. Definitions are read from short JSON texts or dictionaries, records are built on
 * them, and what should last is looked at in a copy that went through the saved form.
 */
#include <gmock/gmock.h>

#include "data/spare/minor_definitions.h"
#include "data/spare/permanent_bonus.h"
#include "data/spare/reference_ability.h"
#include "data/spare/reference_message.h"
#include "data/spare/reward_records.h"
#include "data/spare/time_bonus.h"
#include "engine/content/json.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class SpareKinds : public testing::Test {
 protected:
  template <class T>
  static std::shared_ptr<T> Read(std::string_view json) {
    const Value value = ParseJson(json);
    std::shared_ptr<T> definition;
    ReadInline(Source(value, "test"), definition);
    return definition;
  }

  // The copy shares the definition but none of the record's state, so whatever Serialize leaves
  // out shows up as a default. Going through text also makes Load meet numbers as a file would
  // give them.
  template <class Record>
  static std::shared_ptr<Record> Reloaded(const Record& record) {
    auto copy = std::make_shared<Record>(record.Reference());
    copy->Load(ParseJson(PrintJson(record.Serialize())).template As<DictionaryPtr>());
    return copy;
  }

  EngineHarness engine;
};

TEST_F(SpareKinds, ATimeBonusAddsUpToItsCapAndGivesNothingOnceOver) {
  DataTimeBonus bonus(Read<ReferenceTimeBonus>(
      R"({"settings": {"Duration": {"current": 60, "max": 180}, "Speed": 5}})"));
  // Four activations of 60 would make 240, but the maximum of 180 holds.
  for (int i = 0; i < 4; ++i) bonus.Activate();
  EXPECT_EQ(Reloaded(bonus)->Left()->Current(), 180);
  EXPECT_EQ(bonus.GetBonus(SettingName::Speed), 5);

  // A single frame of 200 seconds outlasts the 180 left. Paying again then starts from zero and
  // gives 60.
  engine.RunFrames(1, 200);
  EXPECT_EQ(bonus.GetBonus(SettingName::Speed), 0);
  bonus.OnPay(true);
  EXPECT_EQ(bonus.Left()->Current(), 60);
}

TEST_F(SpareKinds, APermanentBonusRisesByWholeGradesAndStopsAtTheLast) {
  DataPermanentBonus bonus(Read<ReferencePermanentBonus>(R"({"id": "grip", "grades": {"items": [
    {"level": 0}, {"level": 1}, {"level": 2, "settings": {"Speed": 7}}]}})"));
  bonus.Reward(Read<ReferencePriceResource>(R"({"amount": 2.7, "round": 1})").get(), 5, true);

  // The reward leads to the last grade, level 2, and no further, so there is nothing left to buy.
  EXPECT_EQ(Reloaded(bonus)->GetBonus(SettingName::Speed), 7);
  EXPECT_EQ(bonus.CurrentGrade()->NameKey(), "grip.name");
  EXPECT_FALSE(bonus.Buy());
}

TEST_F(SpareKinds, AMessageSurvivesItsDictionaryFormAlsoAsJson) {
  const auto messages =
      Read<ReferenceMessages>(R"({"items": [{"team": 1}, {"team": 2, "messages": ["hello"]}]})");
  const DictionaryPtr form = messages->GetMessagesByTeam(2).at(0)->Serialize();
  // Read both from memory and from printed text, because parsing may give the team number another
  // numeric type.
  for (const DictionaryPtr& read : {form, ParseJson(PrintJson(form)).As<DictionaryPtr>()}) {
    EXPECT_EQ(FromDictionary<ReferenceMessage>(read)->GetMessageKey(), "hello");
    EXPECT_EQ(FromDictionary<ReferenceMessage>(read)->Team(), 2);
  }
}

TEST_F(SpareKinds, ReadingDerivesNamesAndIcons) {
  EXPECT_EQ(FromDictionary<ReferenceAbility>(MakeDictionary({{"id", "dash"}}))->Icon(),
            "UI/Icons/Abilities/dash.icon");
  const auto setting = MakeDictionary({{"level", int64_t{3}}, {"weight", int64_t{10}}});
  EXPECT_EQ(FromDictionary<CaseItemGenerationSettings>(setting)->Id(), "Unit 3 = 10");
}

TEST_F(SpareKinds, ARewardMessageSavesThatItWasTakenButNotThatItWasShown) {
  DataRewardMessage message(Read<ReferenceRewardMessage>("{}"));
  // The number may arrive as a float or as a double, and both have to be accepted.
  for (const Value& one : {Value(1.0f), Value(1.0)}) {
    message.Set({"text", one, 0.0});
    EXPECT_FALSE(message.Got());
  }
  message.Set({});
  message.SetShowed(true);
  EXPECT_TRUE(Reloaded(message)->Got());
  EXPECT_FALSE(Reloaded(message)->Showed());
}

}  // namespace
}  // namespace vantor
