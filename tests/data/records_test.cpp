/*
 * Checks how saved records work against the tables that define them. Keep pairs a table's JSON
 * with an optional saved JSON, while Author reads a table alone. The tests then change records
 * through their own calls and compare values, raised events and the serialized form. Keys, Money
 * and Held reach into the shared fixture, which sets their starting values and limits.
 */
#include "data/economy_fixture.h"
#include "data/events/data_game_event.h"
#include "data/events/game_event_processor.h"
#include "data/features/data_feature.h"
#include "data/levels/data_levels.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/values/data_string.h"
#include "engine/content/json.h"
#include "support/data/kept_whole.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Records = EconomyTest;

constexpr char kCounters[] = R"({"items": [{"id": "a", "defaultValue": 7}, {"id": "b"}]})";

TEST_F(Records, LoadingKeepsWhatIsUsableAndGivesEveryDefinitionARecord) {
  // The bare 5, the entry without an id and the one without a refId are dropped, so "a" falls back
  // to its default 7. Of the two entries for "b", the one that spells refId gives the value 3. The
  // record for "gone" stays although the table has no such row.
  const auto longs = Keep<DataLongs, ReferenceLongs>(kCounters, R"({"items": [
    5, {"refId": "a", "value": 1}, {"id": "nameless", "value": 1},
    {"id": "1", "referenceId": "b", "type": 5, "value": 2},
    {"id": "1", "refId": "b", "value": 3},
    {"id": "2", "refId": "gone", "value": 4}]})");

  EXPECT_EQ(longs->GetItem<DataLong>("a")->Value(), 7);
  EXPECT_EQ(longs->GetItem<DataLong>("b")->Value(), 3);
  EXPECT_EQ(longs->GetItem("b")->Type(), ReferenceType::Longs);
  EXPECT_EQ(longs->GetItem<DataLong>("gone")->Value(), 4);
  EXPECT_EQ(longs->Items().size(), 3u);
  const auto written = longs->Serialize()->At("items").As<ListPtr>();
  ASSERT_EQ(written->size(), 3u);
  EXPECT_EQ(PrintJson(written->back()),
            PrintJson(MakeDictionary({{"id", "2"}, {"refId", "gone"}, {"value", 4}})));
  EXPECT_FALSE(longs->TrySyncLoadedItemsWithReference());
}

TEST_F(Records, ANewClearVersionResetsACounterOnce) {
  // A reset needs a version in the table that differs from the saved one. That holds for "a",
  // which returns to 7; "b" has equal versions and "c" has none in the table, so both keep 9.
  const auto longs = Keep<DataLongs, ReferenceLongs>(
      R"({"items": [{"id": "a", "defaultValue": 7, "clearVersion": "2"},
                    {"id": "b", "clearVersion": "2"}, {"id": "c"}]})",
      R"({"items": [{"id": "1", "refId": "a", "value": 9, "clearVersion": "1"},
                    {"id": "2", "refId": "b", "value": 9, "clearVersion": "2"},
                    {"id": "3", "refId": "c", "value": 9, "clearVersion": "1"}]})");

  std::vector<int64_t> values;
  for (const auto& record : longs->Records()) values.push_back(record->Value());
  EXPECT_THAT(values, ElementsAre(7, 9, 9));
  // The record takes over the table's version, so the next load finds them equal and does not
  // reset again.
  EXPECT_EQ(longs->GetItem("a")->ClearVersion(), "2");
}

TEST_F(Records, ACounterIsLimitedExceptByValidation) {
  Keys().Set(15);
  EXPECT_EQ(Keys().Value(), 10);

  // With false the 5 stays apart from the value: AmountValue gives 10 + 5 = 15 while 10 is what
  // gets saved. ValidateReward then adds it without the limit of 10 that Set obeys.
  Keys().Increment(5, false);
  EXPECT_EQ(Keys().AmountValue(), 15);
  EXPECT_EQ(Keys().Serialize()->At("value"), Value(int64_t{10}));
  Keys().ValidateReward();
  EXPECT_EQ(Keys().Value(), 15);
}

TEST_F(Records, AnImmediateSetAsksForAWriteWithoutTellingListeners) {
  int writes = 0;
  int changes = 0;
  const auto saved = Keys().DataCollection()->OnSaved.Add([&](auto&) { ++writes; });
  const auto changed = Keys().OnChangedItem.Add([&] { ++changes; });

  Keys().SetImmediate(3);
  Keys().DataCollection()->Save();

  EXPECT_EQ(writes, 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(Records, AResourceReportsOnlyRealChangesAndKeepsItsBestScore) {
  int changes = 0;
  const auto changed = Money().OnChangedItem.Add([&] { ++changes; });

  Money().Set(100);
  EXPECT_EQ(changes, 0);
  Money().Increment(50);
  Held("resources.gold").IncrementFromSource(Money());
  Money().Increment(-30);
  Held("resources.gold").IncrementFromSource(Money());

  EXPECT_EQ(changes, 2);
  // Score holds the highest value reached, 100 + 50 = 150; the later drop to 120 leaves it alone.
  EXPECT_EQ(Money().Score(), 150);
  EXPECT_EQ(Held("resources.gold").Value(), 100);
}

TEST_F(Records, TheDefaultPlayerNameGetsATimeStamp) {
  const auto strings = Keep<DataStrings, ReferenceStrings>(
      R"({"items": [{"id": "a", "defaultValue": "Player"}, {"id": "b", "defaultValue": "player"}]})");

  // The last digits of the stamp follow the clock, so just its beginning is compared. The name
  // must match exactly: "player" keeps its default.
  EXPECT_THAT(strings->GetItem<DataString>("a")->Value(), StartsWith("Player_17684784"));
  EXPECT_TRUE(strings->GetItem<DataString>("b")->IsDefault());
}

TEST_F(Records, ATableIsEditedThroughDictionariesAndItsIndexFollows) {
  const auto levels = Author<ReferenceLevels>(R"({"items": [{"id": "levels.0", "order": 5}]})");

  levels->Update(levels->NewItem());
  ASSERT_TRUE(levels->GetItemOrNull("levels.1"));
  EXPECT_EQ(levels->ItemsSorted().front()->Id(), "levels.1");

  levels->Remove("levels.0");
  EXPECT_FALSE(levels->GetItem("levels.0"));
  EXPECT_EQ(engine.Logged().Count("Can't find resource: 'levels.0'"), 1);
  EXPECT_THROW(levels->GetItem<ReferenceLong>("levels.1"), InvalidCastError);
}

// The cycle starts at index 1, so "a" is played once and later passes hold just "b" and "c".
constexpr char kLevels[] = R"({"startCycle": 1, "items": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})";

TEST_F(Records, LevelsRepeatFromTheStartOfTheCycle) {
  const auto levels = Keep<DataLevels, ReferenceLevels>(kLevels);
  std::string played;
  const auto changed =
      levels->OnLevelChanged.Add([&](DataLevel& level) { played += level.ReferenceId(); });

  for (int i = 0; i < 6; ++i) levels->CompleteCurrentLevel();

  // Six completions lead from index 0 to index 6, shown as "7" since names count from one. The
  // passes are a b c, b c, b c, so index 6 ends the third.
  EXPECT_EQ(played, "bcbcbc");
  EXPECT_EQ(levels->CurrentLevelName(), "7");
  EXPECT_EQ(levels->Cycle(), 3);
  EXPECT_EQ(levels->PreviousLevel()->ReferenceId(), "b");
}

TEST_F(Records, LevelsFollowTheTableWhateverTheFileHolds) {
  // The saved entries come in another order and begin with an unknown row, yet index 0 is the
  // table's "a". The count "many" cannot be read and becomes 0.
  const auto levels = Keep<DataLevels, ReferenceLevels>(kLevels, R"({"current": 0, "items": [
    {"id": "1", "refId": "gone"},
    {"id": "2", "refId": "c", "total_level_attempts_count_key": "many"},
    {"id": "3", "refId": "a", "total_level_attempts_count_key": 7}]})");

  EXPECT_EQ(levels->CurrentLevel()->TotalLevelAttemptsCount(), 7);
  EXPECT_EQ(levels->GetItem<DataLevel>("c")->TotalLevelAttemptsCount(), 0);
  // Index 3 lies past the three rows: (3 - 1) % 2 = 0 steps into the cycle, which is "b".
  levels->SetLevel(3);
  EXPECT_EQ(levels->CurrentLevel()->ReferenceId(), "b");
}

// A level that cannot be loaded is skipped in the game, but not in the file, until the player moves
// on from the level played in its place.
TEST_F(Records, ASkippedLevelStaysTheSavedOneUntilThePlayerMovesOn) {
  const auto levels = Keep<DataLevels, ReferenceLevels>(kLevels, R"({"current": 0, "items": []})");
  std::string played;
  const auto changed =
      levels->OnLevelChanged.Add([&](DataLevel& level) { played += level.ReferenceId(); });
  int writes = 0;
  const auto written = levels->OnChangedCollection.Add([&](DataCollection&) { ++writes; });

  levels->SkipLevel();
  levels->SkipLevel();
  EXPECT_EQ(played, "bc");
  // Skipping moves the index being played from 0 to 2 while the serialized one stays 0, so a
  // reload would try the skipped level again.
  EXPECT_EQ(levels->Current(), 2);
  EXPECT_EQ(levels->Serialize()->At("current"), Value(int64_t{0}));

  levels->InitializeCurrentLevel();
  EXPECT_EQ(levels->Serialize()->At("current"), Value(int64_t{0}));
  // Completing the level at index 2 settles the skips: the saved index jumps from 0 to 3.
  levels->CompleteCurrentLevel();
  EXPECT_EQ(levels->Serialize()->At("current"), Value(int64_t{3}));
  EXPECT_GT(writes, 0);
}

TEST_F(Records, ALevelGetsItsTemplateAndRewardFromItsOrder) {
  const auto table = Author<ReferenceLevels>(
      R"({"items": [{"id": "a", "order": 10}, {"id": "b", "reward": {"amount": 5}}]})");

  EXPECT_EQ(table->List()[0]->TemplatePath(), "Prefabs/Stages/stages.10");
  for (const auto& level : table->List()) level->Reward()->Pay();
  // Money opens at 100. Level "a" names no reward and pays 110, worked out from its order, while
  // "b" pays the 5 in its row.
  EXPECT_EQ(Money().Value(), 100 + 110 + 5);
}

TEST_F(Records, TheRunTimerCountsOnlyWhileStartedAndARestartKeepsTheAttempts) {
  const auto level = Keep<DataLevels, ReferenceLevels>(kLevels)->CurrentLevel();
  level->IncrementAttemptsCount();
  for (int lap = 0; lap < 2; ++lap) {
    level->StartTimer();
    Pass(2);
    level->StopTimer();
    Pass(5);
  }
  // Two laps of 2 seconds add up to 4; the 5 seconds after each stop do not count.
  EXPECT_NEAR(level->Duration(), 4, 0.01);

  // A restart clears the time but keeps the attempts, which return to 0 when the level is
  // completed.
  level->ResetLevelStatistics();
  EXPECT_EQ(level->Duration(), 0);
  EXPECT_EQ(level->TotalLevelAttemptsCount(), 1);
  level->Complete();
  EXPECT_EQ(level->TotalLevelAttemptsCount(), 0);
}

TEST_F(Records, AGameEventRunsForItsDuration) {
  const auto events = Keep<DataGameEvents, ReferenceGameEvents>(
      R"({"items": [{"id": "events", "isDefault": true, "settings": {"Duration": 60}}]})");
  const GameEventProcessor processor;
  EXPECT_FALSE(processor.Check());

  events->Current()->Start();
  Pass(59);
  EXPECT_TRUE(processor.Check());
  Pass(2);
  EXPECT_FALSE(events->CurrentIsActual());

  // The start now lies ahead of the clock, and an event that has not begun answers -1 instead of a
  // remaining time.
  events->Current()->SetStartTS(EngineHarness::kStartDate + 1000);
  EXPECT_EQ(events->Current()->TimeLeft(), -1);
}

TEST_F(Records, AFeatureOpensWhenItsCounterReachesTheTarget) {
  const auto feature = Keep<DataFeaturesLong, ReferenceFeaturesLong>(R"({"items": [{"id": "f",
      "target": 2, "dataLong": {"referenceType": "Longs", "referenceId": "longs.keys"}}]})")
                           ->Records()[0];
  // Subscribing comes first so that the feature follows the counter as it moves. The target is met
  // at 2, not past it.
  feature->Subscribe();

  Keys().Set(1);
  EXPECT_FALSE(feature->Available());
  Keys().Set(2);
  EXPECT_TRUE(feature->Available());
}

TEST_F(Records, AGameEventAndAFeatureReadBackEveryValueThatTheyWrite) {
  const std::shared_ptr<DataCollection> collections[] = {
      Keep<DataGameEvents, ReferenceGameEvents>(R"({"items": [{"id": "events"}]})"),
      Keep<DataFeaturesLong, ReferenceFeaturesLong>(R"({"items": [{"id": "f", "target": 2}]})")};
  for (const auto& records : collections) {
    ExpectReadBackWhole(*records, EnumName(records->ReferenceType()));
  }
}

}  // namespace
}  // namespace vantor
