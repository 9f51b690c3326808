/*
 * Drives a SaveWriter against a temporary folder, blocks its writes by putting directories where
 * files should go, and compares what is left on the disk. A test hands over groups with Write,
 * asks Finish whether they reached the disk, and in the failing cases plays the next start with
 * Restart. Texts turns the folder into a map, so that a whole group is checked in one comparison.
 */
#include "engine/platform/save_writer.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/platform/files.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveWriterTest : public testing::Test {
 protected:
  SaveWriterTest() {
    for (const char* name : {"resources.json", "units.json"}) WriteWholeFile(Path(name), "old");
  }

  fs::path Path(std::string_view name) const { return folder.Path() / name; }

  // Directories are skipped, so the obstacles the tests put up do not show, but a journal or
  // temporary file left behind turns up as an extra entry and fails the comparison.
  std::map<std::string, std::string> Texts() const {
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) {
        texts[entry.path().filename()] = ReadWholeFile(entry.path(), kMostSaveBytes).value();
      }
    }
    return texts;
  }

  // What the next start does before anything reads the folder.
  void Restart() {
    // The replay has to come first: it completes saves from the temporary files that the journal
    // names, and removing those earlier would leave it nothing to work with.
    ReplaySaveJournal(folder.Path());
    RemoveTemporaryFiles(folder.Path());
  }

  static std::vector<SaveWriter::File> Purchase() {
    return {{"resources.json", "coins taken"}, {"units.json", "car bought"}};
  }

  EngineHarness engine;
  const TemporaryFolder folder;
  // Built from the folder's path, so it must be declared after the folder. Members are destroyed
  // in reverse order, so the writer is gone before its folder is.
  SaveWriter writer{folder.Path()};
};

TEST_F(SaveWriterTest, AGroupThatCannotBeWrittenLeavesEveryFileAsItWasAndIsTriedWithTheNext) {
  const auto before = Texts();
  // A directory at the temporary path of the second file makes the group fail before either save
  // has been replaced.
  fs::create_directory(TemporaryPath(Path("units.json")));
  writer.Write(Purchase());
  EXPECT_FALSE(writer.Finish());
  fs::remove(TemporaryPath(Path("units.json")));
  Restart();
  EXPECT_EQ(Texts(), before);

  const auto failed = writer.TakeOutcomes();
  ASSERT_EQ(failed.size(), 2);
  EXPECT_EQ(failed[0].name, "resources.json");
  EXPECT_THAT(failed[1].error, HasSubstr("units.json"));

  writer.Write({{"longs.json", "launched"}});
  EXPECT_TRUE(writer.Finish());
  EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{"longs.json", "launched"},
                                                         {"resources.json", "coins taken"},
                                                         {"units.json", "car bought"}}));
  // Three files were written but two outcomes are expected, as many as had failed before. Groups
  // that succeed at once report nothing, as the last test shows.
  EXPECT_EQ(writer.TakeOutcomes().size(), 2);
}

// A rename that fails stands for a kill or a power cut between the two renames.
TEST_F(SaveWriterTest, AGroupCutOffAfterItsJournalIsCompletedAtTheNextStart) {
  fs::remove(Path("units.json"));
  // A file cannot be renamed onto a directory, so the group stops after resources.json has been
  // replaced.
  fs::create_directories(Path("units.json") / "in the way");
  writer.Write(Purchase());
  EXPECT_FALSE(writer.Finish());
  EXPECT_EQ(ReadWholeFile(Path("resources.json"), kMostSaveBytes), "coins taken");

  fs::remove_all(Path("units.json"));
  Restart();
  EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{"resources.json", "coins taken"},
                                                         {"units.json", "car bought"}}));
  EXPECT_EQ(engine.Logged().Count("Completed the saving of units.json"), 1);
}

// The next try writes the temporary files anew, and one of them fails after another that the
// journal names has been taken away.
TEST_F(SaveWriterTest, AGroupTriedAgainAfterARenameFailedLeavesItsJournalWhatItNeeds) {
  fs::remove(Path("units.json"));
  fs::create_directories(Path("units.json") / "in the way");
  auto group = Purchase();
  group.push_back({"longs.json", "launched"});
  writer.Write(group);
  EXPECT_FALSE(writer.Finish());
  fs::create_directory(TemporaryPath(Path("longs.json")));
  EXPECT_FALSE(writer.Finish());

  fs::remove(TemporaryPath(Path("longs.json")));
  fs::remove_all(Path("units.json"));
  Restart();
  EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{"longs.json", "launched"},
                                                         {"resources.json", "coins taken"},
                                                         {"units.json", "car bought"}}));
}

TEST_F(SaveWriterTest, AJournalThatNamesAnythingButTemporaryFilesBesideTheirSavesIsIgnored) {
  const fs::path outside = folder.Path() / "outside";
  fs::create_directory(outside);
  WriteWholeFile(outside / "units.json.1.tmp", "planted");
  // A journal line is a temporary file's name, a tab and the save's name. The first line has a
  // path in its first half, the second has one in its second half, and the third has no tab.
  for (const std::string line : {"../outside/units.json.1.tmp\tunits.json",
                                 "units.json.1.tmp\t../outside/units.json", "units.json"}) {
    WriteWholeFile(Path(kSaveJournalName), line + "\n");
    // Written anew in each round, because Restart removes temporary files.
    WriteWholeFile(Path("units.json.1.tmp"), "planted");
    Restart();
    EXPECT_EQ(ReadWholeFile(Path("units.json"), kMostSaveBytes), "old") << line;
    EXPECT_FALSE(fs::exists(Path(kSaveJournalName)));
  }
  EXPECT_EQ(engine.Logged().Count("is no journal of saves"), 3);
}

TEST_F(SaveWriterTest, EveryGroupHandedIsOnTheDiskOnceItHasFinished) {
  // The last purchase goes in at i = 90 and nine single writes follow it, so resources.json must
  // end as 99 while units.json keeps the purchase's text.
  for (int i = 0; i < 100; ++i) {
    writer.Write({{"resources.json", std::to_string(i)}});
    if (i % 10 == 0) writer.Write(Purchase());
  }
  EXPECT_TRUE(writer.Finish());
  EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{"resources.json", "99"},
                                                         {"units.json", "car bought"}}));
  EXPECT_THAT(writer.TakeOutcomes(), IsEmpty());
}

}  // namespace
}  // namespace vantor
