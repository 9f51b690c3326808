/*
 * Plays the game on real save files and checks what reaches the disk and what comes back. A
 * typical test changes records through game.Data() or game.Money(), lets the files service write
 * them, and then reads the JSON text or relaunches and reads the new records. Writes end in the
 * background, so texts are read through a helper that waits for them first. Content is damaged
 * between a quit and a launch, as a running game may write its own records over it. The loops take
 * a snapshot of all texts as their baseline and restore each file from it, so that no case sees
 * the damage of the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <thread>
#include <tuple>

#include "data/cars/data_unit_vantor.h"
#include "data/cars/reference_unit_vantor.h"
#include "data/levels/data_levels.h"
#include "data/levels/reference_level.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "engine/content/json.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "support/data/kept_whole.h"
#include "support/services/data_harness.h"
#include "support/without_root_rights.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Names without an extension, as SavePath takes them. The file "levels" is the one of
// ReferenceType::Scenes; kSavesWithAValue pairs the names with their kinds.
const std::vector<std::string> kSaves = {"actions", "resources", "strings", "bools",
                                         "longs",   "levels",    "units",   "lootboxes"};

// Gives each test a launched game of its own. The helpers take the name of a save from kSaves and
// work whether the game runs or has quit.
class Saves : public testing::Test {
 protected:
  // While the game runs, a change may still be on its way to the disk, so pending writes are
  // finished before the file is read. After a quit there is nothing to wait for, and the service
  // is not asked.
  std::string Text(std::string_view name) {
    if (game.IsLaunched()) game.Files().FinishWrites();
    return ReadTestFile(game.SavePath(name));
  }

  // A snapshot of the eight files. Comparing two of them compares every save byte for byte, so a
  // test also notices a write to a file that it did not mean to touch.
  std::map<std::string, std::string> AllTexts() {
    std::map<std::string, std::string> texts;
    for (const std::string& name : kSaves) texts[name] = Text(name);
    return texts;
  }

  // Joins the keys in the order in which the file holds them, so a test on the result fixes their
  // order as well as their names. The save needs at least one record, since at(0) throws on an
  // empty list.
  std::string KeysOfFirstRecord(std::string_view name) {
    const auto items = ParseJson(Text(name)).As<DictionaryPtr>()->At("items").As<ListPtr>();
    std::vector<std::string> keys;
    for (const auto& entry : *items->at(0).As<DictionaryPtr>()) keys.push_back(entry.first);
    return Join(keys, " ");
  }

  // A folder where the temporary file belongs makes the write fail, even for the superuser.
  void BlockWrites(std::string_view name) {
    // Changes made before the call still reach the disk; only those made after it meet the
    // obstacle.
    if (game.IsLaunched()) game.Files().FinishWrites();
    // The file inside keeps the folder from being empty, so a plain remove of the temporary path
    // does not clear the way either.
    WriteTestFile(Obstacle(name) / "occupied", "");
  }
  void UnblockWrites(std::string_view name) { fs::remove_all(Obstacle(name)); }
  fs::path Obstacle(std::string_view name) { return TemporaryPath(game.SavePath(name)); }

  // Where the original of a damaged save is kept. concat adds to the whole name, giving
  // "resources.json.bad", where replace_extension would drop the ".json".
  fs::path Aside(std::string_view name) { return game.SavePath(name).concat(".bad"); }
  std::string AsideName(std::string_view name) { return std::string(name) + ".json.bad"; }

  // The game is built on the engine, so the engine is declared first; members are destroyed in
  // reverse, and the game goes before what it runs on.
  EngineHarness engine;
  DataHarness game{engine};
};

// The keys below are the format of the saves on disk: one that is renamed, moved or respelled
// fails here, and "rewared_loot_box_count" has to stay spelled as it is.
TEST_F(Saves, AFirstStartWritesEightFilesWhichASecondLeavesAsTheyAre) {
  const std::map<std::string, std::string> layouts = {
      {"actions", "id refId type reward"},
      {"resources", "id refId value"},
      {"strings", "id refId type value"},
      {"bools", "id refId type value"},
      {"longs", "id refId type value clearVersion"},
      {"levels", "id refId type completed total_level_attempts_count_key"},
      {"units", "id refId type value bought adsCount colors level hasWarning score cards"},
      {"lootboxes",
       "id refId type inProcess isTimeOut isCompleted notificated speedUpCount amount got "
       "rewared_loot_box_count"},
  };
  for (const auto& [name, keys] : layouts) EXPECT_EQ(KeysOfFirstRecord(name), keys);
  // A double is printed with its fraction even when it is whole, so no money is 0.0 and not 0.
  EXPECT_THAT(Text("resources"), HasSubstr("\"resources.money\",\n      \"value\": 0.0\n"));
  EXPECT_THAT(Text("levels"), HasSubstr("\"current\": "));

  const auto first = AllTexts();
  // The records in memory are compared as well as the files: a value changed by reading shows here
  // even if nothing has written it yet.
  const std::string records = PrintJson(game.Files().Serialize());
  game.Relaunch();

  EXPECT_EQ(AllTexts(), first);
  EXPECT_EQ(PrintJson(game.Files().Serialize()), records);
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
  EXPECT_THAT(engine.Logged().Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(Saves, LoadingTakesAFrameForEachCollectionAndCanBeQuitAtAnyOfThem) {
  game.Money().Set(5);
  const auto before = AllTexts();
  // Quits after 0 to 9 frames of loading. The seven frames that report progress lie within that
  // range, so loading is broken off before, between and after its steps.
  for (int frames = 0; frames < 10; ++frames) {
    game.Quit();
    // Frames without a game, in which anything that the broken loading left behind would get its
    // turn.
    engine.RunFrames(2);
    game.Launch();
    engine.RunFrames(frames);
  }
  EXPECT_EQ(AllTexts(), before);

  game.Quit();
  game.Launch();
  std::vector<float> progress;
  int loaded = 0;
  const auto progressed =
      game.Files().LoadingProgress.Add([&](float at) { progress.push_back(at); });
  const auto bound = game.Data().OnDataLoaded.Add([&] { ++loaded; });
  engine.RunFrames(7);
  // Eight collections make 12.5 each. Seven frames bring seven reports, from 25, which is two of
  // the eight, to 100. Even at 100 loading is not complete yet: that takes a later frame.
  EXPECT_THAT(progress, ElementsAre(25, 37.5, 50, 62.5, 75, 87.5, 100));
  EXPECT_FALSE(game.Files().LoadingComplete());
  engine.RunFrames(10);
  // Many more frames than needed have passed, so this also shows that the event is not raised
  // again.
  EXPECT_EQ(loaded, 1);
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(Saves, ProgressSurvivesARelaunchButPendingMoneyDoesNot) {
  ReferenceRewardUniversal pickUp(ReferenceType::Resources, "resources.money", 5000);
  // The last argument false pays the money as pending. It counts as owned only after
  // ValidateReward, which the next line calls.
  pickUp.Pay({}, 1, false);
  game.Money().ValidateReward();

  const auto box = game.Data().LootBox();
  const auto reel = box->GetRewards();
  // Buy returns the index of the prize among the rewards, so the list has to be the one fetched
  // before buying.
  const auto prize = reel.at(box->Buy(PriceBase::Money));
  prize->Pay();
  const auto car = game.Data().GetData<DataUnitVantor>(prize->Resource());
  game.Data().OnSelectUnit(car);
  ASSERT_TRUE(car->Bought());

  // Exactly the cards that the next grade asks for, so LevelUp succeeds and takes the car from
  // level 0 to 1.
  car->AddCards(car->NextGrade()->Cards());
  ASSERT_TRUE(car->LevelUp());
  const auto color = car->Colors()->Records().back();
  ASSERT_TRUE(color->Buy());
  car->Colors()->SetCurrent(color);
  const auto levelCount = std::ssize(game.Data().Levels()->Items());
  // Completes each level once, which moves the current number past the last level. With 10 levels
  // it would be 10, while the level to play is the one where the cycle starts, as the checks below
  // expect.
  for (int i = 0; i < levelCount; ++i) game.Data().Levels()->CompleteCurrentLevel();
  // This second payment is never validated, so it must be gone after the relaunch: the balance is
  // 5000 less what was spent, not 10000 less it.
  pickUp.Pay({}, 1, false);
  // Added up after LevelUp, so CurrentGrade is the grade just paid for. Before it, the same price
  // would be that of NextGrade.
  const double spent = box->Reference()->Price()->GetAmount() +
                       car->CurrentGrade()->Price()->GetAmount() +
                       color->Reference()->Price()->GetAmount();

  game.Relaunch();

  EXPECT_EQ(game.Money().AmountValue(), 5000 - spent);
  EXPECT_EQ(game.Data().LootBox()->Got(), 1);
  // A record of the new game. car and color still belong to the game before, and give the values
  // to compare with.
  const auto loaded = game.Data().CurrentUnit();
  EXPECT_EQ(loaded->ReferenceId(), car->ReferenceId());
  EXPECT_EQ(loaded->Level(), 1);
  EXPECT_EQ(loaded->Colors()->Current()->Id(), color->Id());
  EXPECT_TRUE(loaded->Colors()->Current()->Bought());
  EXPECT_EQ(game.Data().Levels()->Current(), levelCount);
  EXPECT_EQ(game.Data().CurrentLevel()->Reference()->Order(),
            game.Data().Levels()->Reference()->StartCycle());
  // A copy set aside would mean that reading had lost something of a save the game itself wrote.
  for (const std::string& name : kSaves) EXPECT_FALSE(fs::exists(Aside(name))) << name;
}

TEST_F(Saves, APlayedSaveReadsAndWritesAgainByteForByte) {
  game.Money().Set(5000);
  const auto box = game.Data().LootBox();
  const auto prize = box->GetRewards().at(box->Buy(PriceBase::Money));
  prize->Pay();
  const auto car = game.Data().GetData<DataUnitVantor>(prize->Resource());
  game.Data().OnSelectUnit(car);
  car->AddCards(car->NextGrade()->Cards());
  ASSERT_TRUE(car->LevelUp());
  ASSERT_TRUE(car->Colors()->Records().back()->Buy());
  game.Data().Levels()->CompleteCurrentLevel();
  // Taken after a car, a grade, a color and a level have changed, so the texts hold more than the
  // defaults of a first start.
  const auto played = AllTexts();

  game.Relaunch();
  for (const ReferenceType kind :
       {ReferenceType::Actions, ReferenceType::Resources, ReferenceType::Strings,
        ReferenceType::Bools, ReferenceType::Longs, ReferenceType::Scenes, ReferenceType::Units,
        ReferenceType::LootBoxes}) {
    // Saves each collection again from the records just read. Without this the comparison might
    // only find files that nobody had written since.
    game.Files().SaveImmediate(*game.Data().GetDatas(kind));
  }

  EXPECT_EQ(AllTexts(), played);
}

TEST_F(Saves, EveryRecordReadsBackEveryValueThatItWrites) {
  for (const ReferenceType kind :
       {ReferenceType::Actions, ReferenceType::Resources, ReferenceType::Strings,
        ReferenceType::Bools, ReferenceType::Longs, ReferenceType::Scenes, ReferenceType::Units,
        ReferenceType::LootBoxes}) {
    ExpectReadBackWhole(*game.Data().GetDatas(kind), EnumName(kind));
  }
}

TEST_F(Saves, ANegativeCountOfAdsReadsAsNone) {
  // The game quits before the file is replaced: a write made on quitting would otherwise go over
  // the text of the test.
  game.Quit();
  // The least 64-bit integer, whose negation does not fit into 64 bits. It has to read as 0 and
  // neither stay negative nor turn into a huge count.
  WriteTestFile(game.SavePath("units"), R"({"items": [
      {"id": "1", "refId": "vehicles.taxi", "adsCount": -9223372036854775808}]})");
  game.Relaunch();

  const auto taxi = game.Data().GetData<DataUnitVantor>(ReferenceType::Units, "vehicles.taxi");
  EXPECT_EQ(taxi->AdsCount(), 0);
}

TEST_F(Saves, ADamagedFileCannotHoldEndlessLootBoxes) {
  game.Quit();
  // 1e19 lies beyond the largest int64_t, about 9.2e18, and the other count is far too high. After
  // one more reward the box may still hold no more than 20.
  WriteTestFile(game.SavePath("lootboxes"), R"({"items": [
      {"id": "1", "refId": "lootboxes.main", "amount": 1e19, "rewared_loot_box_count": 99999}]})");
  game.Relaunch();

  DataLootBoxUniversal& box = *game.Data().LootBox();
  box.ApplyReward();
  EXPECT_LE(box.Amount(), 20);
}

TEST_F(Saves, ADamagedFileNeverStopsLoadingOrHarmsTheOthers) {
  // Among them are an empty file, a text cut off in the middle, bytes that are not UTF-8, a wrong
  // outermost value, keys given twice, lists nested 100,000 deep, which a parser that recurses
  // freely would pay for with its stack, and numbers at or past the ends of their range. Each text
  // goes into each save, so a record that fits one kind is also met by the seven others.
  const std::string damages[] = {
      "",
      R"({"items": [{"id": "1", "ref)",
      "{\"items\": [\"\xff\xfe\"]}",
      "[1, 2]",
      "null",
      R"({"items": {"id": 1}})",
      "{\"items\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
      R"({"current": "x", "items": [1, null, [], {}, {"id": 5}, {"id": "1", "refId": 5}]})",
      R"({"items": [{"id": "1", "refId": "levels.0", "value": true, "value": false}]})",
      R"({"items": [{"id": "1", "refId": "vehicles.taxi"}], "current": 0, "items": []})",
      R"({"current": 9223372036854775807, "items": [
         {"id": "1", "refId": "vehicles.taxi", "type": "x", "colors": 5, "bought": true,
          "level": 9223372036854775807, "cards": -9223372036854775807, "hasWarning": true},
         {"id": "2", "refId": "lootboxes.main", "inProcess": true, "rewared_loot_box_count": []},
         {"id": "3", "refId": "levels.0", "total_level_attempts_count_key": 1e99},
         {"id": "4", "refId": "resources.money", "value": "rich"}]})",
  };
  const auto sound = AllTexts();

  for (const std::string& text : damages) {
    for (const std::string& name : kSaves) {
      // Only the first 40 characters, as one of the texts is over 200,000 long.
      SCOPED_TRACE(name + ": " + text.substr(0, 40));
      game.Quit();
      WriteTestFile(game.SavePath(name), text);
      game.Launch();
      game.FinishLoading();

      const fs::path aside = Aside(name);
      ASSERT_TRUE(fs::exists(aside));
      // Compared inside EXPECT_TRUE, so that a failure does not print both texts in full.
      EXPECT_TRUE(ReadTestFile(aside) == text);
      // Whichever file was damaged, the game must have a level, a car with a color, money and a
      // loot box to go on with.
      EXPECT_TRUE(game.Data().CurrentLevel() && game.Data().CurrentUnit()->Colors()->Current());
      EXPECT_TRUE(game.Data().MoneyData() && game.Data().LootBox()->IsNewCarAvailable());
      EXPECT_THAT(Text(name), HasSubstr("refId"));

      // The copy has to go, or the check for it in the next round would pass on this one. Text has
      // just finished the writes, so nothing pending goes over the file restored below.
      fs::remove(aside);
      WriteTestFile(game.SavePath(name), sound.at(name));
      ASSERT_TRUE(AllTexts() == sound);
    }
  }
  EXPECT_THAT(engine.Logged().Lines(LogLevel::Exception), IsEmpty());
}

// What is at a save's path may be no file at all, or endless.
TEST_F(Saves, APipeADeviceOrAHugeFileInPlaceOfASaveIsSetAside) {
  // Each of these expects a free path, which the loop provides by removing the save first. Opening
  // a pipe for reading waits for a writer that never comes, and /dev/zero has no end, so a loader
  // that simply opened and read the path would hang.
  const std::function<void(const fs::path&)> damages[] = {
      [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
      [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
      [](const fs::path& path) { fs::create_directory(path); },
      [](const fs::path& path) {
        WriteTestFile(path, "");
        // One byte over 16 MiB, that is 16,777,217 bytes. Resizing fills the file with zero bytes
        // without the test having to write them.
        fs::resize_file(path, (16 << 20) + 1);
      },
  };
  const auto sound = AllTexts();
  for (const auto& damage : damages) {
    for (const std::string& name : {"resources", "units"}) {
      SCOPED_TRACE(name);
      game.Quit();
      fs::remove(game.SavePath(name));
      damage(game.SavePath(name));
      engine.Logged().Clear();
      game.Launch();
      game.FinishLoading();

      // symlink_status looks at the path itself and does not follow a link, so a link left in
      // place does not pass for the file behind it.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.SavePath(name))));
      EXPECT_TRUE(fs::exists(fs::symlink_status(Aside(name))));
      EXPECT_THAT(Text(name), HasSubstr("refId"));
      // The log was cleared just before the launch, so both counts belong to this one damage.
      EXPECT_EQ(engine.Logged().Count("as a save"), 1);
      EXPECT_EQ(engine.Logged().Count("kept as '" + AsideName(name) + "'"), 1);

      // Quits before restoring the save, so that no write at the end replaces it. What was set
      // aside may be a folder, hence remove_all.
      game.Quit();
      fs::remove_all(Aside(name));
      WriteTestFile(game.SavePath(name), sound.at(name));
    }
  }
}

// What may hold all of a player's progress and cannot be read for a reason other than damage.
const std::function<void(const fs::path&)> kUnreadable[] = {
    [](const fs::path& path) { fs::permissions(path, fs::perms::none); },
    // Reading the first page of a process's memory fails as a failing disk does.
    [](const fs::path& path) {
      // create_symlink fails on a path that exists, so the save is removed first. The test has
      // read its text before and writes it back afterwards.
      fs::remove(path);
      fs::create_symlink("/proc/self/mem", path);
    },
};

// Unlike damage, a failed read says nothing about the content, so the save must be neither
// rewritten nor set aside.
TEST_F(Saves, ASaveThatCannotBeReadIsLeftAsItIsAndTheGameRunsOnDefaults) {
  game.Money().Set(150);
  for (const auto& makeUnreadable : kUnreadable) {
    for (const std::string& name : {"resources", "units"}) {
      SCOPED_TRACE(name);
      game.Quit();
      const std::string before = Text(name);
      makeUnreadable(game.SavePath(name));
      // Taken after the change: this is the state, a link or a file without permissions, that the
      // run must leave alone.
      const auto status = fs::symlink_status(game.SavePath(name));
      engine.Logged().Clear();
      {
        // Root reads a file whatever its permissions are. The block reaches past Quit, so that the
        // writes at the end are tried without those rights too, and ends before the test looks at
        // the files and repairs them.
        const WithoutTheRightsOfRoot rights;
        game.Launch();
        game.FinishLoading();
        if (name == "resources") EXPECT_EQ(game.Money().Value(), 0);
        // A change that would normally be written. If "resources" is the unreadable save, it must
        // not reach the disk.
        game.Money().Set(20);
        game.Quit();
      }

      EXPECT_EQ(fs::symlink_status(game.SavePath(name)).type(), status.type());
      EXPECT_EQ(fs::symlink_status(game.SavePath(name)).permissions(), status.permissions());
      EXPECT_FALSE(fs::exists(fs::symlink_status(Aside(name))));
      // One line for the launch, although the money changes and the game quits after it.
      EXPECT_EQ(engine.Logged().Count("will not save it"), 1);
      EXPECT_EQ(engine.Logged().Count(game.SavePath(name).string()), 1);

      fs::remove(game.SavePath(name));
      WriteTestFile(game.SavePath(name), before);
      game.Launch();
      game.FinishLoading();
      // With "resources" unreadable, the 20 was never written and the restored text gives 150.
      // With "units" unreadable, "resources" was saved as usual and holds 20.
      EXPECT_EQ(game.Money().Value(), name == "resources" ? 150 : 20);
      // The next round starts from 150 again, whichever save this one was about.
      game.Money().Set(150);
    }
  }
}

// Such as jq, which writes 150 for 150.0: JSON has one kind of number.
Value WithoutFractionsThatAreZero(const Value& value) {
  // 150.0 becomes 150, while 0.5 stays a double. The cast needs a number that fits into int64_t,
  // as the amounts in these saves do.
  if (const auto real = value.Try<double>(); real && *real == std::trunc(*real)) {
    return Value(static_cast<int64_t>(*real));
  }
  if (const auto list = value.Try<ListPtr>()) {
    ValueList items;
    for (const Value& item : **list) items.push_back(WithoutFractionsThatAreZero(item));
    return Value::List(std::move(items));
  }
  if (const auto dictionary = value.Try<DictionaryPtr>()) {
    // Lists and dictionaries are built anew from their converted items, with the keys added in the
    // order they had, so the parsed value stays as it was.
    auto copy = MakeDictionary();
    for (const auto& [key, item] : **dictionary) copy->Set(key, WithoutFractionsThatAreZero(item));
    return copy;
  }
  return value;
}

TEST_F(Saves, ASaveReformattedByAJsonToolKeepsEveryValue) {
  game.Money().Set(150);
  const auto box = game.Data().LootBox();
  box->GetRewards().at(box->Buy(PriceBase::Purchase))->Pay();
  game.Quit();
  const auto sound = AllTexts();
  int reformatted = 0;
  for (const std::string& name : kSaves) {
    const std::string text = PrintJson(WithoutFractionsThatAreZero(ParseJson(sound.at(name))));
    // Adds 1 for each save whose text really changed. The check after the loop wants at least
    // three, since a tool that changed nothing would make the test pass without testing.
    reformatted += text != sound.at(name);
    WriteTestFile(game.SavePath(name), text);
  }
  ASSERT_GE(reformatted, 3);

  engine.Logged().Clear();
  game.Launch();
  game.FinishLoading();
  EXPECT_EQ(game.Money().Value(), 150);
  for (const auto& collection :
       {ReferenceType::Actions, ReferenceType::Resources, ReferenceType::Strings,
        ReferenceType::Bools, ReferenceType::Longs, ReferenceType::Scenes, ReferenceType::Units,
        ReferenceType::LootBoxes}) {
    // Written from the records just read: an integer read into a real number has to come out with
    // its fraction again, 150 as 150.0, for the texts to match.
    game.Files().SaveImmediate(*game.Files().GetDatas(collection));
  }
  EXPECT_EQ(AllTexts(), sound);
  // An integer where a real number belongs is no loss, so there is neither a warning nor a copy
  // set aside.
  EXPECT_EQ(engine.Logged().Count("lost something"), 0);
  for (const std::string& name : kSaves) EXPECT_FALSE(fs::exists(Aside(name))) << name;
}

// The first record of a save made wrong in one way, which reading goes on to lose, and the key of
// a value of that record.
using Loss = void (*)(Dictionary& first, ValueList& records, const std::string& key);
// A value of the wrong kind, a second record with the same id, and a record without a usable
// refId.
const Loss kLosses[] = {
    [](Dictionary& first, ValueList&, const std::string& key) {
      // A string turns into a number and anything else into a string, so the kind is wrong
      // whatever the key held before.
      first.Set(key, first.At(key).Is<std::string>() ? Value(int64_t{100}) : Value("100"));
    },
    [](Dictionary& first, ValueList& records, const std::string&) {
      // A dictionary of its own with the same fields, so the list ends up with two records that
      // share one id.
      auto copy = MakeDictionary();
      for (const auto& [field, value] : first) copy->Set(field, value);
      records.emplace_back(copy);
    },
    [](Dictionary& first, ValueList&, const std::string&) { first.Set("refId", ""); },
};
// The key must be one that the first record of that save has, since the first of kLosses looks it
// up there.
const std::tuple<std::string, ReferenceType, std::string> kSavesWithAValue[] = {
    {"actions", ReferenceType::Actions, "reward"},
    {"resources", ReferenceType::Resources, "value"},
    {"strings", ReferenceType::Strings, "value"},
    {"bools", ReferenceType::Bools, "value"},
    {"longs", ReferenceType::Longs, "value"},
    {"levels", ReferenceType::Scenes, "completed"},
    {"units", ReferenceType::Units, "bought"},
    {"lootboxes", ReferenceType::LootBoxes, "amount"},
};

TEST_F(Saves, ASaveReadWithALossIsKeptWholeBeforeItIsRewritten) {
  const auto sound = AllTexts();
  for (const auto& [name, type, key] : kSavesWithAValue) {
    for (const Loss& loss : kLosses) {
      // loss refers to the element within kLosses, so the difference of the addresses is its
      // index; taken by value, it would not be.
      SCOPED_TRACE(name + " " + std::to_string(&loss - kLosses));
      game.Quit();
      // Parsed again for each case, because the loss changes the dictionaries in place.
      const auto save = ParseJson(sound.at(name)).As<DictionaryPtr>();
      ValueList& records = *save->At("items").As<ListPtr>();
      loss(*records.at(0).As<DictionaryPtr>(), records, key);
      const std::string damaged = PrintJson(save);
      WriteTestFile(game.SavePath(name), damaged);

      // Until the copy can be made, the file is not written, even at the end.
      WriteTestFile(TemporaryPath(Aside(name)) / "occupied", "");
      engine.Logged().Clear();
      game.Launch();
      game.FinishLoading();
      // Even a save asked for directly must be refused as long as the copy cannot be made.
      game.Files().SaveImmediate(*game.Files().GetDatas(type));
      game.Quit();
      game.Launch();
      game.FinishLoading();
      EXPECT_EQ(Text(name), damaged);
      EXPECT_FALSE(fs::exists(Aside(name)));
      // Two launches have read the damaged file, and each gives its warnings once.
      EXPECT_EQ(engine.Logged().Count("lost something on reading"), 2);
      EXPECT_EQ(engine.Logged().Count("will not be written"), 2);

      fs::remove_all(TemporaryPath(Aside(name)));
      engine.Logged().Clear();
      // The same running game now succeeds without a relaunch. The copy has to hold the damaged
      // text byte for byte, and the save itself is rewritten.
      game.Files().SaveImmediate(*game.Files().GetDatas(type));
      game.Files().FinishWrites();
      ASSERT_TRUE(fs::exists(Aside(name)));
      EXPECT_EQ(ReadTestFile(Aside(name)), damaged);
      EXPECT_NE(Text(name), damaged);
      EXPECT_THAT(engine.Logged().Lines(LogLevel::Warning), IsEmpty());

      game.Quit();
      fs::remove(Aside(name));
      WriteTestFile(game.SavePath(name), sound.at(name));
    }
  }
}

TEST_F(Saves, OneWarningNamesTheFileAndTheFirstLoss) {
  game.Quit();
  // Two losses in one file: a string where a number belongs, and an id used twice. The one warning
  // tells of the first, and the money comes from the second record, 5.
  WriteTestFile(game.SavePath("resources"), R"({"items": [
      {"id": "a", "refId": "resources.money", "value": "100"},
      {"id": "a", "refId": "resources.money", "value": 5.0}]})");
  game.Launch();
  game.FinishLoading();

  const auto warnings = engine.Logged().Lines(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr(game.SavePath("resources").string()));
  EXPECT_THAT(warnings[0], HasSubstr(R"(record "a": "value" holds a value of the wrong kind)"));
  EXPECT_THAT(warnings[0], HasSubstr("kept as 'resources.json.bad'"));
  EXPECT_EQ(game.Money().Value(), 5);

  game.Relaunch();
  // The log is not cleared, so this counts both launches. The file was rewritten whole after the
  // first, and the second finds nothing to warn of.
  EXPECT_EQ(engine.Logged().Lines(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(game.Money().Value(), 5);
}

// The id and the refId come from the file, so a damaged one may be of any length.
TEST_F(Saves, TheLogQuotesALongIdOrRefIdOnlyInPart) {
  const std::string longText(100'000, 'x');
  for (const char* field : {"id", "refId"}) {
    SCOPED_TRACE(field);
    game.Quit();
    // "rich" is no number, so something is lost and a warning is due whichever of the two fields
    // is the long one.
    auto record = MakeDictionary({{"id", "a"}, {"refId", "resources.money"}, {"value", "rich"}});
    record->Set(field, longText);
    const auto save = MakeDictionary({{"items", Value::List({record})}});
    WriteTestFile(game.SavePath("resources"), PrintJson(save));
    engine.Logged().Clear();
    game.Launch();
    game.FinishLoading();

    const auto warnings = engine.Logged().Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("kept as 'resources.json.bad'"));
    // A line that quoted the field in full would have over 100,000 characters. Errors are held to
    // the same limit as the warning.
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Error}) {
      for (const std::string& line : engine.Logged().Lines(level)) EXPECT_LT(line.size(), 1000u);
    }
    fs::remove(Aside("resources"));
  }
}

// As a build gives that lacks a car's file, or a level's: the player's progress in them waits in
// the files, untouched, for the content that has them again.
TEST_F(Saves, ARecordWhoseDefinitionTheContentLacksIsKeptAsItWasAndComesBackWhole) {
  const auto pickup = game.Car("pickup");
  // Makes the car bought and of level 3, as the checks at the end read it back.
  pickup->SetAmountValue(3);
  pickup->AddCards(7);
  game.Data().Levels()->SetLevel(4);
  // These collections stay the same objects over a quit, so a list changed between Quit and Launch
  // is what the next launch finds.
  const auto units = game.References().GetRefs<ReferenceUnitsVantor>(ReferenceType::Units);
  const auto levels = game.References().GetRefs<ReferenceLevels>(ReferenceType::Scenes);
  const auto records = [&](std::string_view name) {
    return ParseJson(Text(name)).As<DictionaryPtr>()->At("items").As<ListPtr>();
  };
  // Gives the printed record with that refId, or an empty text if there is none. list holds on to
  // the parsed records while the loop runs over them.
  const auto recordOf = [&](std::string_view name, std::string_view refId) {
    const auto list = records(name);
    for (const Value& record : *list) {
      if (record.As<DictionaryPtr>()->At("refId") == Value(refId)) return PrintJson(record);
    }
    return std::string();
  };
  const std::string pickupBefore = recordOf("units", "vehicles.pickup");
  const std::string levelBefore = recordOf("levels", "levels.4");
  game.Quit();

  // Copies of the full lists, which bring the definitions back further down.
  const auto allCars = units->List();
  auto fewerCars = allCars;
  std::erase_if(fewerCars, [](const auto& car) { return car->Id() == "vehicles.pickup"; });
  units->SetList(fewerCars);
  const auto allLevels = levels->List();
  auto fewerLevels = allLevels;
  fewerLevels.erase(fewerLevels.begin() + 4);
  levels->SetList(fewerLevels);
  game.Launch();
  game.FinishLoading();
  // Works on both collections while the two definitions are missing, so that the records nobody
  // can interpret have to be carried through whatever is written.
  game.Car("taxi")->AddCards(1);
  game.Data().Levels()->InitializeCurrentLevel();
  game.Quit();

  EXPECT_EQ(recordOf("units", "vehicles.pickup"), pickupBefore);
  EXPECT_EQ(recordOf("levels", "levels.4"), levelBefore);
  // A missing definition is not damage: nothing is lost, so nothing is set aside.
  for (const std::string& name : kSaves) EXPECT_FALSE(fs::exists(Aside(name))) << name;

  units->SetList(allCars);
  levels->SetList(allLevels);
  game.Launch();
  game.FinishLoading();
  EXPECT_TRUE(game.Car("pickup")->Bought());
  EXPECT_EQ(game.Car("pickup")->Level(), 3);
  EXPECT_EQ(game.Car("pickup")->Cards(), 7);
  EXPECT_EQ(recordOf("units", "vehicles.pickup"), pickupBefore);
}

// A fault of the physics, or of content, that makes a number of the saves NaN or infinite.
TEST_F(Saves, ANumberThatIsNotFiniteLeavesTheLastFiniteOneWithOneLogLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  game.Money().Set(123);
  // From here on only what the bad numbers log is counted.
  engine.Logged().Clear();
  game.Money().Set(nan);
  game.Money().Increment(infinity);
  game.Money().Increment(nan, /*validated=*/false);
  game.Money().ValidateReward();
  // A NaN with its sign turned is still a NaN. The score keeps the 0 that it had.
  game.Car("taxi")->SetScore(-nan);

  EXPECT_EQ(game.Money().Value(), 123);
  EXPECT_EQ(game.Money().AmountValue(), 123);
  EXPECT_EQ(game.Car("taxi")->Score(), 0);
  // Three bad numbers went to the money and one to the score, yet there are two lines, one for
  // each value that refused them.
  EXPECT_EQ(engine.Logged().Count("keeps its last value"), 2);
  engine.Logged().Clear();
  game.Relaunch();
  EXPECT_EQ(game.Money().Value(), 123);
  for (const std::string& name : kSaves) EXPECT_FALSE(fs::exists(Aside(name))) << name;
}

TEST_F(Saves, AFailedWriteLeavesTheOldFileAndIsRetriedAfterTheNextThatSucceeds) {
  const auto before = AllTexts();
  BlockWrites("resources");
  BlockWrites("longs");
  game.Money().Set(123);
  game.Money().Set(456);
  game.Data().SetFirstLaunch();
  // Reading all texts finishes the writes over and over while both files are blocked. Still the
  // log has one line for each file and not one for each attempt.
  EXPECT_EQ(AllTexts(), before);
  EXPECT_EQ(engine.Logged().Count("Can't write into"), 2);

  UnblockWrites("resources");
  UnblockWrites("longs");
  // Neither the money nor the first launch is set again: the success of this one other change has
  // to bring the retry of both files.
  game.Data().SetUserConsent(true);

  EXPECT_THAT(Text("resources"), HasSubstr("456.0"));
  EXPECT_NE(Text("longs"), before.at("longs"));
}

TEST_F(Saves, APurchaseIsOnTheDiskWholeOrNotAtAll) {
  game.Money().Set(5000);
  const auto paint = game.Data().CurrentUnit()->Colors()->Records().back();
  const auto before = AllTexts();
  // Buying the paint changes the money in "resources" and the paint in "units". Only "units" is
  // blocked, yet neither file may change, or a crash at this point would take the money without
  // giving the paint.
  BlockWrites("units");
  ASSERT_TRUE(paint->Buy());
  EXPECT_EQ(AllTexts(), before);

  UnblockWrites("units");
  // Quitting tries the write again, now with the way clear, so both halves of the purchase arrive
  // together.
  game.Relaunch();
  const auto bought = game.Data().CurrentUnit()->Colors()->Records().back();
  EXPECT_TRUE(bought->Bought());
  EXPECT_EQ(game.Money().Value(), 5000 - paint->Reference()->Price()->GetAmount());
}

TEST_F(Saves, AChangeIsHandedToItsFileAtTheEndOfItsFrame) {
  // Text is avoided here, because it would finish the write itself and hide a change that never
  // left at the end of its frame.
  game.Money().Set(456);
  engine.RunFrames(1);
  // The write ends at a moment of its own, so the file is polled for up to 20 seconds. The check
  // after the loop reads it once more and shows the text if time ran out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ReadTestFile(game.SavePath("resources")).find("456.0") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(ReadTestFile(game.SavePath("resources")), HasSubstr("456.0"));
}

TEST_F(Saves, TheFirstFailedWriteIsToldOnceAndTheLastOneSaysWhetherProgressIsLost) {
  int told = 0;
  const auto watch = game.Files().OnSaveFailed.Add([&] { ++told; });
  BlockWrites("resources");
  game.Money().Set(1);
  EXPECT_FALSE(game.Files().FinishWrites());
  game.Money().Set(2);
  // Frames in which a second notice for the second failure would be raised.
  engine.RunFrames(3);
  EXPECT_FALSE(game.Files().FinishWrites());
  EXPECT_EQ(told, 1);

  UnblockWrites("resources");
  game.Money().Set(3);
  EXPECT_TRUE(game.Files().FinishWrites());
  // A write has succeeded in between, but a new failure still raises no second notice. IsSaved is
  // what tells, after disposal, that the 4 was lost.
  BlockWrites("resources");
  game.Money().Set(4);
  game.Files().Dispose();
  EXPECT_FALSE(game.Files().IsSaved());
  EXPECT_EQ(told, 1);
}

TEST_F(Saves, AFailureAtTheStartIsToldOnceSomebodyListens) {
  game.Quit();
  // With its file gone, "units" has to be written by the launch itself, which the obstacle
  // prevents.
  fs::remove(game.SavePath("units"));
  BlockWrites("units");
  game.Launch();
  int told = 0;
  // Added only after Launch, so a failure that came before there was a listener must still reach
  // it, and just once.
  const auto watch = game.Files().OnSaveFailed.Add([&] { ++told; });
  game.FinishLoading();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(game.Files().FinishWrites());
}

TEST_F(Saves, AFileOrItsFolderDeletedWhileTheGameRunsIsWrittenAgainWholeAtTheNextChange) {
  game.Money().Set(123);
  // The next save must give the whole file, not rely on what was on the disk before.
  fs::remove(game.SavePath("resources"));
  game.Money().Set(456);
  const std::string whole = Text("resources");
  EXPECT_THAT(whole, HasSubstr("456.0"));

  fs::remove_all(engine.DataFolder());
  // Setting 456 alone would change nothing and so write nothing. Going over 456.5 makes a change
  // and ends on the same value, so the text can be compared with the one before.
  game.Money().Set(456.5);
  game.Money().Set(456);
  EXPECT_EQ(Text("resources"), whole);
  EXPECT_EQ(engine.Logged().Count("Can't write into"), 0);
}

TEST_F(Saves, QuittingWritesWhatFailedAndWhatWasDeferred) {
  BlockWrites("resources");
  game.Money().Set(456);
  UnblockWrites("resources");
  game.Relaunch();
  EXPECT_EQ(game.Money().Value(), 456);

  // With saving off, the battle is only kept in memory. Quitting writes it all the same, or the
  // count would be 0 after the relaunch.
  game.Files().SetAllowSave(false);
  game.Data().IncrementBattles();
  game.Relaunch();
  EXPECT_EQ(game.Data().Battles(), 1);
}

TEST_F(Saves, ChangesWaitWhileSavingIsOff) {
  game.Files().SetAllowSave(false);
  game.Money().Set(456);
  game.Data().SetFirstLaunch();
  EXPECT_THAT(Text("resources"), Not(HasSubstr("456.0")));

  // Turning saving on again is enough to write what has waited; no further change is made.
  game.Files().SetAllowSave(true);
  EXPECT_THAT(Text("resources"), HasSubstr("456.0"));
}

TEST_F(Saves, ARecordThatChangesAfterDisposalDoesNotEmptyItsFile) {
  const auto before = AllTexts();
  game.Files().Dispose();
  // The record can still change although its service is gone. That must not lead to a write from a
  // collection the service has already let go.
  game.Money().Set(456);

  EXPECT_EQ(AllTexts(), before);
}

TEST_F(Saves, ASelectedCarIsNoLongerNewAfterARelaunch) {
  game.Car("taxi")->Reward(nullptr, 1, true);
  game.Data().OnSelectUnit(game.Car("taxi"));
  game.Relaunch();

  EXPECT_FALSE(game.Data().Units()->HasWarnings());
}

TEST_F(Saves, ClearingStartsAfreshAndAConfigMustListEveryKind) {
  game.Money().Set(456);
  // A write still pending could otherwise put a file back after it was cleared.
  game.Files().FinishWrites();
  game.Files().Config()->Clear();
  // The second call finds the files gone already and must not fail on that.
  game.Files().Config()->Clear();
  game.Relaunch();
  EXPECT_EQ(game.Money().Value(), 0);

  // A new config lists no kinds, and the constructor reports this at once instead of failing at a
  // later save.
  EXPECT_THROW(FilesService(std::make_shared<FilesConfig>(), game.References()), KeyNotFoundError);
}

}  // namespace
}  // namespace vantor
