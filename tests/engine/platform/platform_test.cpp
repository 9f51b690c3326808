/*
 * Exercises the platform layer against the real system: temporary folders, named pipes, links,
 * signals, child processes and a server on the loopback address. File tests call the free
 * functions directly, while tests that go through Platform::Current() first build an EngineHarness
 * and relaunch it when a file read at launch has changed. Some state belongs to the whole process,
 * namely the lock flag, the umask, the file size limit and the environment, so a test that changes
 * it in the test process puts it back before the next one runs. Tests that would end or disturb
 * the process do their work in a child and report through its exit code.
 */
#include "engine/platform/platform.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include "engine/platform/files.h"
#include "engine/platform/http_request.h"
#include "engine/platform/process.h"
#include "engine/platform/uuid.h"
#include "engine/render/render_system.h"
#include "support/engine_harness.h"
#include "support/loopback_server.h"
#include "support/without_root_rights.h"

namespace {

// Set while a test plays on a file system without locks, as some network folders are.
bool isWithoutLocks = false;

}  // namespace

// Takes the place of the C library's for the whole of this program.
extern "C" int flock(int descriptor, int operation) {
  // Makes the system call directly, since calling flock by name here would come straight back to
  // this function. The syscall wrapper returns -1 and sets errno on failure, just as flock does,
  // so callers see no difference.
  if (!isWithoutLocks) return static_cast<int>(syscall(SYS_flock, descriptor, operation));
  // errno has to be set along with the -1, because that is where a caller of flock looks for the
  // reason, and this reason must be distinguishable from a lock that another holder has.
  errno = ENOLCK;
  return -1;
}

namespace vantor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(Files, AFailedWriteLeavesTheOldContents) {
  const TemporaryFolder folder;
  // The folder "saves" does not exist yet, so this also shows that reading a missing file gives
  // nullopt rather than an exception, and that the write makes the folder it needs.
  const auto file = folder.Path() / "saves" / "units.json";
  EXPECT_EQ(ReadWholeFile(file, kMostSaveBytes), std::nullopt);
  WriteWholeFile(file, "old");

  // A folder at the temporary name makes the write fail before the old file is touched. Links,
  // pipes and ordinary files at that name are different: the next test expects a write to succeed
  // in spite of them.
  std::filesystem::create_directory(TemporaryPath(file));
  EXPECT_THROW(WriteWholeFile(file, "new"), FileError);
  EXPECT_EQ(ReadWholeFile(file, kMostSaveBytes), "old");
  EXPECT_THROW(ReadWholeFile(folder.Path(), kMostSaveBytes), FileError);
  const auto calls = folder.Path() / "calls.jsonl";
  // Nobody reads this pipe, so an ordinary open for writing would block here for good. The append
  // has to refuse it with an error instead.
  ASSERT_EQ(mkfifo(calls.c_str(), 0644), 0);
  EXPECT_THROW(AppendToFile(calls, "{}\n"), FileError);
}

// What holds the temporary name, left by a copy that ended in mid-write or put there by someone
// else, is neither opened nor followed: a pipe would hold the write for ever, a device take it,
// and a link carry the save out of its folder.
TEST(Files, AWriteNeverGoesThroughWhatHoldsItsTemporaryName) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "saves" / "resources.json";
  const auto outside = folder.Path() / "outside.json";
  // Each holder shows a different way of going wrong. A write through the first link would change
  // the outside file, one through /dev/full would fail for want of space, one into the pipe would
  // block, and the last is a plain leftover that must not end up in the save.
  const std::function<void(const std::filesystem::path&)> holders[] = {
      [&](const std::filesystem::path& path) { std::filesystem::create_symlink(outside, path); },
      [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/full", path); },
      [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
      [](const std::filesystem::path& path) { WriteTestFile(path, "half a save"); },
  };
  // Besides giving the file its old contents, this makes the folder "saves", without which the
  // holders could not be put in place.
  WriteWholeFile(file, "old");
  for (const auto& hold : holders) {
    WriteTestFile(outside, "outside");
    // The name that one such as this game before wrote first, and the one it writes now.
    for (const auto& temporary :
         {std::filesystem::path(file.string() + ".tmp"), TemporaryPath(file)}) {
      hold(temporary);
      WriteWholeFile(file, "new");
      EXPECT_EQ(ReadTestFile(outside), "outside");
      // Uses symlink_status so that a link is not followed: had the holder itself been renamed
      // into place, the file would be a link here, and a plain status call would report on its
      // target.
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
      EXPECT_EQ(ReadWholeFile(file, kMostSaveBytes), "new");
      // A holder at the ".tmp" name survives the write, and the next round could not create its
      // link or pipe while the name is taken. Removing a link leaves its target alone, and
      // removing a name that is already gone is no error.
      std::filesystem::remove(temporary);
    }
  }
  EXPECT_NE(TemporaryPath(file), file.string() + ".tmp");
}

// Only the game's own names, "<name>.<process id>.tmp": any other ".tmp" may be someone else's.
TEST(Files, LeftoverTemporaryFilesAreTakenAwayButNoFolderOrWhatALinkNames) {
  const TemporaryFolder folder;
  const auto outside = folder.Path() / "outside.tmp";
  WriteTestFile(outside, "kept");
  const auto data = folder.Path() / "data";
  WriteTestFile(data / "units.json.4242.tmp", "half");
  std::filesystem::create_symlink(outside, data / "levels.json.77.tmp");
  WriteTestFile(data / "units.json", "whole");
  // Each kept name breaks the pattern in one way, except the first, which is a finished save, and
  // the second, which fits it but is a folder. The others have no process id, nothing before the
  // id, an id with a letter in it ("42a"), or an empty id between two dots.
  const std::vector<std::filesystem::path> kept = {
      data / "units.json",     data / "Screenshots.5.tmp", data / "resources.json.tmp",
      data / "notes.tmp",      data / ".4242.tmp",         data / "units.json.42a.tmp",
      data / "units.json..tmp"};
  std::filesystem::create_directories(data / "Screenshots.5.tmp");
  // Starts at 2 because the first two entries exist already: units.json was written above, and
  // Screenshots.5.tmp has to stay a folder.
  for (size_t i = 2; i < kept.size(); ++i) WriteTestFile(kept[i], "someone else's");

  RemoveTemporaryFiles(data);
  EXPECT_THAT(std::vector(std::filesystem::directory_iterator(data), {}),
              testing::UnorderedElementsAreArray(kept));
  EXPECT_EQ(ReadTestFile(outside), "kept");
}

// Folders and files that the game makes are the user's alone, even where the umask would leave
// them open to everyone or take the owner's own rights away.
TEST(Files, WhatTheGameMakesIsTheUsersAloneWhateverTheUmask) {
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    // The mask 07777 keeps the set-id and sticky bits along with the nine permission bits, so a
    // stray special bit would fail the comparison too.
    return status.st_mode & 07777;
  };
  // 0277 is the hard case, as it takes the owner's write right away. A folder asked for with 0700
  // would come out as 0500 and nothing could be made inside it, and a file asked for with 0600
  // would come out as 0400. The modes therefore cannot be left to the creating call alone.
  for (const mode_t mask : {0000, 0022, 0277}) {
    SCOPED_TRACE(mask);
    const TemporaryFolder folder;
    const auto home = folder.Path() / "share";
    const auto data = home / "vantor";
    // The umask belongs to the whole process. It is changed only after the temporary folder
    // exists, and put back before the checks, so that it affects nothing but the calls in the
    // block.
    const mode_t before = umask(mask);
    {
      const FolderLock lock(data);
      WriteWholeFile(data / "Screenshots" / "shot.png", "png");
      AppendToFile(data / "sdk-calls.jsonl", "{}\n");
      KeepCopyAside(data / "units.json", "damaged");
    }
    umask(before);
    for (const auto& made : {home, data, data / "Screenshots"}) EXPECT_EQ(modeOf(made), 0700u);
    for (const auto& made : {data / ".lock", data / "Screenshots" / "shot.png",
                             data / "sdk-calls.jsonl", data / "units.json.bad"}) {
      EXPECT_EQ(modeOf(made), 0600u) << made;
    }
  }
}

// Descriptors of this process that still hold a file of the folder after it was replaced.
int HeldReplacedFiles(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // Linux adds " (deleted)" to the target shown here once the open file has lost its name. The
    // error code form is used because a descriptor may be closed between the listing and this
    // read; the target is then empty and is not counted.
    const std::string target = std::filesystem::read_symlink(descriptor, error).string();
    if (target.starts_with(folder.string()) && target.ends_with(" (deleted)")) ++count;
  }
  return count;
}

TEST(Files, WhatAWriteReplacesIsLetGoOfSoonAfterAndNoneOfItIsLeft) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "resources.json";
  for (int i = 0; i < 200; ++i) WriteWholeFile(file, std::to_string(i));
  EXPECT_EQ(ReadWholeFile(file, kMostSaveBytes), "199");
  EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}),
              ElementsAre(file));

  // A rename that fails lets go of what it would have replaced all the same.
  const auto folderInTheWay = folder.Path() / "levels.json";
  // A file cannot be renamed over a folder, so the write gets as far as its last step and fails
  // there.
  std::filesystem::create_directories(folderInTheWay / "inside");
  EXPECT_THROW(WriteWholeFile(folderInTheWay, "new"), FileError);
  // A descriptor still open on this folder shows as deleted only once the folder is gone, so
  // without this removal the count below would miss it.
  std::filesystem::remove_all(folderInTheWay);

  // Waits rather than checking once, because the replaced files may be closed a little after the
  // write has returned.
  EXPECT_TRUE(WaitInRealTime([&] { return HeldReplacedFiles(folder.Path()) == 0; }, 10));
}

// What is at a path may be no file at all, or one that never ends.
const std::function<void(const std::filesystem::path&)> kNoFiles[] = {
    [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
    [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
    [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
};

TEST(Files, ReadOnlyRegularFilesUpToTheirLimitAndNeverWait) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "save.json";
  WriteTestFile(file, "12345");
  // The limit is inclusive: five bytes pass a limit of 5, and the same five fail a limit of 4
  // instead of being cut short.
  EXPECT_EQ(ReadWholeFile(file, 5), "12345");
  EXPECT_THROW(ReadWholeFile(file, 4), DamagedFileError);

  for (const auto& makeNoFile : kNoFiles) {
    std::filesystem::remove_all(file);
    makeNoFile(file);
    // The first test expects a FileError for the same case of a folder, so DamagedFileError has to
    // stay a kind of FileError for both to hold. Callers can then catch either the narrow case or
    // all of them.
    EXPECT_THROW(ReadWholeFile(file, kMostSaveBytes), DamagedFileError);
  }
}

TEST(Files, ACopyAsideLeavesTheFileAlone) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "units.json";
  WriteTestFile(file, "now");
  // The copy holds the text that is passed in, not what the file contains at that moment. Names
  // already taken are not overwritten: the first copy gets ".bad" and the second ".bad2".
  EXPECT_EQ(KeepCopyAside(file, "then"), folder.Path() / "units.json.bad");
  EXPECT_EQ(KeepCopyAside(file, "before"), folder.Path() / "units.json.bad2");
  EXPECT_EQ(ReadTestFile(file), "now");
  EXPECT_EQ(ReadTestFile(folder.Path() / "units.json.bad2"), "before");
}

void LimitFileSizes(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, and it may not go above the hard one, so asking for RLIM_INFINITY
  // brings it back up to whatever the hard limit is. Had the hard limit been lowered as well, an
  // ordinary process could not raise it again.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Rather than the signal ending the game.
TEST(Files, AWritePastTheFileSizeLimitFailsAsOnAFullDisk) {
  const EngineHarness engine;
  const auto file = engine.DataFolder() / "units.json";
  WriteWholeFile(file, "old");

  // With 16 bytes allowed, each 64-byte write can at best be done in part, which is the case where
  // a broken save might replace a good one. The system answers such a write with SIGXFSZ, whose
  // default action ends the process.
  LimitFileSizes(16);
  EXPECT_THROW(WriteWholeFile(file, std::string(64, 'x')), FileError);
  EXPECT_THROW(AppendToFile(engine.DataFolder() / "sdk-calls.jsonl", std::string(64, 'x')),
               FileError);
  // The limit holds for every file this process writes, so it is lifted before the checks and
  // before any other test.
  LimitFileSizes(RLIM_INFINITY);

  EXPECT_EQ(ReadWholeFile(file, kMostSaveBytes), "old");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPath(file)));
}

TEST(Preferences, KeepTheirTypesFromOneLaunchToTheNext) {
  const TemporaryFolder folder;
  {
    // Nothing here calls Save: leaving the block destroys the object, and that writes the file
    // which the second object then reads.
    Preferences preferences(folder.Path() / "preferences.json");
    preferences.SetInt("count", -3);
    preferences.SetFloat("whole", 2);
    // The byte FF can never occur in UTF-8, and JSON text has to be valid UTF-8. It comes back as
    // the replacement character U+FFFD, so one bad byte does not cost the player the whole file.
    preferences.SetString("name", "bad \xFF byte");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }

  const Preferences preferences(folder.Path() / "preferences.json");
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetFloat("whole"), 2);
  EXPECT_EQ(preferences.GetString("name"), "bad \uFFFD byte");
  EXPECT_FALSE(preferences.HasKey("gone"));
}

// A file passed through any JSON tool may write 2 for 2.0, or the other way round: JSON has one
// kind of number, so numbers are read by value.
TEST(Preferences, AWrongTypeGivesTheDefaultAndAWarningWithoutTheValue) {
  const TemporaryFolder folder;
  const LogRecorder log;
  const auto file = folder.Path() / "preferences.json";
  WriteTestFile(file, R"({"count": -3, "whole": 2.0, "half": 2.5, "name": "secret",
                          "huge": 5000000000})");
  const Preferences preferences(file);

  EXPECT_EQ(preferences.GetInt("whole", 7), 2);
  EXPECT_EQ(preferences.GetFloat("count", 7), -3);
  EXPECT_EQ(preferences.TryGetInt("whole"), 2);
  EXPECT_EQ(preferences.TryGetFloat("whole"), 2);

  // 2.5 has a fraction, and 5000000000 is above 2147483647, the largest 32-bit int. Both give the
  // default rather than a rounded or wrapped number.
  EXPECT_EQ(preferences.GetInt("half", 7), 7);
  EXPECT_EQ(preferences.GetInt("huge", 7), 7);
  EXPECT_EQ(preferences.GetString("count", "none"), "none");
  EXPECT_EQ(preferences.GetFloat("name", 1), 1);
  EXPECT_EQ(preferences.GetString("absent", "none"), "none");
  EXPECT_EQ(preferences.TryGetInt("half"), std::nullopt);

  // The four are "half" and "huge" read as int, "count" read as string and "name" read as float.
  // An absent key is normal and gives no warning, and the TryGetInt of "half" adds none to the one
  // already logged for it.
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 4u);
  EXPECT_EQ(log.Count(R"(The preference "half" should be a whole number)"), 1);
  EXPECT_EQ(log.Count("secret"), 0);
}

TEST(Preferences, EachDamagedFileIsKeptAside) {
  const TemporaryFolder folder;
  const LogRecorder log;
  const auto file = folder.Path() / "preferences.json";
  // The first text is cut off, the second is valid JSON but no object, and the third gives "cons"
  // twice. A repeated key counts as damage because either value could be the one that was meant.
  const char* damaged[] = {"{\"cons\": 1", "[1]", R"({"cons": 1, "volume": 0.5, "cons": 0})"};
  for (const char* text : damaged) {
    WriteTestFile(file, text);
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("cons"));
    // Setting a value and saving puts a good file in place of the damaged one, which shows that
    // the damaged text was copied aside before it was overwritten.
    preferences.SetInt("cons", 2);
    EXPECT_TRUE(preferences.Save());
  }

  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 3u);
  EXPECT_EQ(ReadTestFile(file.string() + ".bad"), damaged[0]);
  EXPECT_EQ(ReadTestFile(file.string() + ".bad2"), damaged[1]);
  EXPECT_EQ(ReadTestFile(file.string() + ".bad3"), damaged[2]);
}

TEST(Preferences, ANumberThatIsNotFiniteLeavesTheLastOneWithOneLogLine) {
  const TemporaryFolder folder;
  const LogRecorder log;
  const auto file = folder.Path() / "preferences.json";
  {
    Preferences preferences(file);
    preferences.SetFloat("volume", 0.5f);
    preferences.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    preferences.SetFloat("volume", std::numeric_limits<float>::infinity());
    // This key has no last value to keep, so it must stay absent rather than appear with a zero.
    preferences.SetFloat("fresh", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(preferences.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(preferences.HasKey("fresh"));
  }

  EXPECT_EQ(Preferences(file).GetFloat("volume"), 0.5f);
  // One line is for "volume", which was refused twice but logged once, and one is for "fresh".
  EXPECT_EQ(log.Count("keeps its last value"), 2);
  EXPECT_EQ(log.Count("The preference volume came out as"), 1);
}

TEST(Preferences, APipeADeviceOrAHugeFileInTheirPlaceIsSetAside) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "preferences.json";
  auto damages = std::vector(std::begin(kNoFiles), std::end(kNoFiles));
  damages.emplace_back([](const std::filesystem::path& path) {
    WriteTestFile(path, "{}");
    // Growing the file fills it with zero bytes up to 1,048,577, one more than 1 << 20, without
    // the test having to write them.
    std::filesystem::resize_file(path, (1 << 20) + 1);
  });
  for (const auto& damage : damages) {
    const LogRecorder log;
    std::filesystem::remove_all(file);
    damage(file);
    {
      Preferences preferences(file);
      EXPECT_EQ(preferences.GetInt("cons", 0), 0);
      preferences.SetInt("cons", 1);
    }
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log.Count("was kept as preferences.json.bad"), 1);
    EXPECT_EQ(Preferences(file).GetInt("cons"), 1);
    // Frees the name ".bad" for the next round, which would otherwise move on to ".bad2". It takes
    // remove_all because what was set aside may be a folder.
    std::filesystem::remove_all(file.string() + ".bad");
  }
}

TEST(Preferences, AFailureToSaveIsLoggedOnceAndMadeUpFor) {
  const TemporaryFolder folder;
  const LogRecorder log;
  const auto file = folder.Path() / "preferences.json";
  // Taken once and used again later, which relies on the temporary name of a file staying the same
  // throughout a process.
  const std::filesystem::path obstacle = TemporaryPath(file);
  {
    Preferences preferences(file);
    preferences.SetInt("cons", 1);
    std::filesystem::create_directory(obstacle);
    EXPECT_FALSE(preferences.Save());
    EXPECT_FALSE(preferences.Save());
    // With the obstacle gone, the save made when the object is destroyed succeeds. The value
    // therefore reaches the file although both explicit saves failed, and the two failures share
    // one error in the log.
    std::filesystem::remove(obstacle);
  }

  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(Preferences(file).GetInt("cons"), 1);
}

TEST(SettingsFile, FaultsGiveAWarningAndTheDefault) {
  EngineHarness engine;
  const auto file = engine.ConfigFolder() / "settings.json";
  WriteTestFile(file, R"({"offline": true, "a": {"key": 12345, "delay": 2}})");
  // Settings are read at launch, so a changed file has no effect until the engine starts again.
  engine.Relaunch();
  EXPECT_FALSE(Platform::Current().IsReachable());
  EXPECT_EQ(Platform::Current().Settings().GetNumber("a.delay"), 2);
  EXPECT_EQ(Platform::Current().Settings().GetString("a.key", "none"), "none");
  // The warning names the key but not its value, as a settings file may hold keys that do not
  // belong in a log.
  EXPECT_EQ(engine.Logged().Count("a.key"), 1);
  EXPECT_EQ(engine.Logged().Count("12345"), 0);

  WriteTestFile(file, R"({"offline": tru)");
  engine.Relaunch();
  // A file that cannot be parsed counts as a whole: nothing is taken from the part before the
  // fault, and the default, reachable, applies. Unlike a damaged preferences file, it is left as
  // it is, for whoever edits it to mend.
  EXPECT_TRUE(Platform::Current().IsReachable());
  EXPECT_EQ(engine.Logged().Count("Ignoring"), 1);
  EXPECT_EQ(ReadTestFile(file), R"({"offline": tru)");
}

TEST(SettingsFile, APipeOrADeviceInItsPlaceIsIgnoredWithAWarning) {
  EngineHarness engine;
  const auto file = engine.ConfigFolder() / "settings.json";
  std::filesystem::create_directories(engine.ConfigFolder());
  for (const auto& makeNoFile : kNoFiles) {
    std::filesystem::remove_all(file);
    makeNoFile(file);
    // Clears the lines of the round before, so that the count of one below is for this launch
    // alone.
    engine.Logged().Clear();
    engine.Relaunch();
    EXPECT_TRUE(Platform::Current().IsReachable());
    EXPECT_EQ(engine.Logged().Count("Ignoring"), 1);
  }
}

TEST(Platform, OpensOnlyWebAddresses) {
  const EngineHarness engine;
  std::vector<std::string> opened;
  const auto watch =
      Platform::Current().OnLinkOpened.Add([&](const auto& url) { opened.push_back(url); });
  for (const char* url :
       {"", "file:///etc/passwd", "--help", "http://a b", "https://example.com/?a=1&b"}) {
    Platform::Current().OpenLink(url);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.com/?a=1&b"));
}

TEST(Platform, ReadsLocaleNames) {
  // The encoding after the dot and the modifier after the at sign are dropped, so "pt_BR.UTF-8"
  // gives pt and BR. "C" and "POSIX" name no language, so they give an empty locale rather than a
  // language called C.
  EXPECT_EQ(Locale::Parse("pt_BR.UTF-8"), (Locale{"pt", "BR"}));
  EXPECT_EQ(Locale::Parse("de@euro"), (Locale{"de", ""}));
  for (const char* name : {"", "C", "C.UTF-8", "POSIX"}) EXPECT_EQ(Locale::Parse(name), Locale{});
}

TEST(Platform, UuidsDifferWhateverTheSeed) {
  EngineHarness engine;
  const std::string first = NewUuid();
  engine.Relaunch();
  EXPECT_NE(NewUuid(), first);
  // The 4 that opens the third group marks a random UUID, and the fourth group opens with 8, 9, a
  // or b because its two highest bits are fixed at 10.
  EXPECT_THAT(first,
              MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

Task<> QuitInFrame(int frames) {
  // With 3, the task resumes in the third frame and quits there. That frame still runs to its end
  // and no fourth begins, which is why the frame count moves by exactly 3.
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Platform::Current().Quit();
}

TEST(Platform, QuitEndsTheFrameLoopAfterTheFrame) {
  const EngineHarness engine;
  const int64_t before = Time::Frame();
  TaskScope tasks;
  tasks.Run(QuitInFrame(3));
  RunFrameLoop(10);
  EXPECT_EQ(Time::Frame() - before, 3);
}

// As the window's close button does, whatever the window's queue of events holds: a flood of
// input can fill it, and the quit event that SDL makes of a signal is then lost.
TEST(PlatformDeathTest, TheSignalsThatAskAProgramToEndCloseTheGameAsItsWindowWould) {
  // The threadsafe style starts the test program afresh for the child instead of only forking it.
  // A fork carries over just the calling thread, which would leave anything that relies on other
  // threads stuck.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_EXIT(
        {
          const EngineHarness engine({.video = VideoMode::Offscreen});
          bool isQuitRaised = false;
          const Subscription quit = Platform::Current().OnQuit.Add([&] { isQuitRaised = true; });
          raise(signal);
          RunFrameLoop(10);
          std::exit(isQuitRaised ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
  }
}

// As nohup leaves SIGHUP, and a shell SIGINT for a program that it starts in the background: the
// one who started the game asked that these not end it.
TEST(PlatformDeathTest, ASignalIgnoredWhenTheGameStartsDoesNotCloseIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_EXIT(
        {
          std::signal(signal, SIG_IGN);
          EngineHarness engine({.video = VideoMode::Offscreen});
          bool isQuitRaised = false;
          const Subscription quit = Platform::Current().OnQuit.Add([&] { isQuitRaised = true; });
          raise(signal);
          engine.RunFrames(10);
          std::exit(isQuitRaised ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
  }
}

// The log may be read by a program that ends first, such as head.
TEST(Platform, ALogThatNobodyReadsAnyMoreNeverEndsTheGame) {
  const EngineHarness engine;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With the reading end closed, the next write to the pipe raises SIGPIPE, whose default action
  // ends the process. Getting as far as SUCCEED is therefore the whole check.
  close(ends[0]);
  const int errorOutput = dup(STDERR_FILENO);
  dup2(ends[1], STDERR_FILENO);
  Log::Error("Nobody reads this");
  // Has to happen while the stream still leads to the broken pipe, or buffered text would go to
  // the real error output and prove nothing.
  std::fflush(stderr);
  dup2(errorOutput, STDERR_FILENO);
  close(errorOutput);
  close(ends[1]);
  SUCCEED();
}

TEST(Platform, ASecondCopyOnTheSameDataFolderStopsAtOnceAndTouchesNothing) {
  const EngineHarness engine;
  const auto preferences = engine.DataFolder() / "preferences.json";
  Platform::Current().Preferences().SetInt("cons", 1);
  ASSERT_TRUE(Platform::Current().Preferences().Save());
  const auto before = std::filesystem::last_write_time(preferences);

  const EngineOptions sameFolder{.video = VideoMode::None,
                                 .sound = SoundMode::None,
                                 .dataFolder = engine.DataFolder(),
                                 .configFolder = engine.ConfigFolder()};
  try {
    // A second lock in the same process stands in for a second copy of the game. That works
    // because flock ties a lock to the opened file, not to the process, so two separate opens shut
    // each other out.
    const FolderLock second(sameFolder.dataFolder);
    ADD_FAILURE() << "a second lock was taken";
  } catch (const FolderInUseError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("already running"));
    EXPECT_EQ(error.Folder(), engine.DataFolder());
  }
  EXPECT_EQ(std::filesystem::last_write_time(preferences), before);
  EXPECT_EQ(ReadTestFile(preferences), "{\n  \"cons\": 1\n}\n");
}

TEST(Platform, ALockIsLetGoOfWithTheProgramThatHeldIt) {
  const TemporaryFolder folder;
  { const FolderLock first(folder.Path() / "data"); }
  const FolderLock again(folder.Path() / "data");
  EXPECT_THROW(FolderLock(folder.Path() / "data"), FolderInUseError);
}

// A lock file deleted by hand, or one of a copy from before the folder itself was locked.
TEST(Platform, NeitherADeletedLockFileNorOneHeldAloneLetsASecondCopyIn) {
  const TemporaryFolder folder;
  const auto data = folder.Path() / "data";
  {
    const FolderLock first(data);
    // A new lock file made under this name would be a different file with no lock on it, so only
    // the lock on the folder itself can still turn the second copy away.
    std::filesystem::remove(data / ".lock");
    // The braces matter: FolderLock(data) as a statement of its own would declare a variable
    // called data instead of taking a lock.
    EXPECT_THROW(FolderLock{data}, FolderInUseError);
  }
  const int older = open((data / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The reverse case: the folder is free again and only the lock file is held, by a plain
  // descriptor. A FolderLock thus needs both locks, and either one being held is enough to refuse
  // it.
  ASSERT_EQ(flock(older, LOCK_EX), 0);
  EXPECT_THROW(FolderLock{data}, FolderInUseError);
  close(older);
}

// What no copy of the game made: a link, even one that leads nowhere, a socket or a pipe. It is
// taken away without being followed or opened.
TEST(Platform, ALockFileThatIsNoRegularFileIsReplaced) {
  const TemporaryFolder folder;
  const auto outside = folder.Path() / "outside";
  const std::function<void(const std::filesystem::path&)> intruders[] = {
      [&](const std::filesystem::path& path) {
        WriteTestFile(outside, "outside");
        std::filesystem::create_symlink(outside, path);
      },
      [&](const std::filesystem::path& path) { std::filesystem::create_symlink(outside, path); },
      [](const std::filesystem::path& path) {
        // Binding makes a socket file at the path, and closing the socket does not remove it, so
        // it stays behind as it would after a crash.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        close(socket);
      },
      [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
  };
  for (const auto& intrude : intruders) {
    // Makes the second intruder a link that leads nowhere. If the lock were opened through that
    // link, the outside file would come into being, which the check after the block would notice
    // by its contents.
    std::filesystem::remove(outside);
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    intrude(data / ".lock");
    {
      const FolderLock lock(data);
      EXPECT_TRUE(lock.IsHeld());
      EXPECT_TRUE(
          std::filesystem::is_regular_file(std::filesystem::symlink_status(data / ".lock")));
      EXPECT_THROW(FolderLock{data}, FolderInUseError);
    }
    EXPECT_TRUE(!std::filesystem::exists(outside) || ReadTestFile(outside) == "outside");
    std::filesystem::remove_all(data);
  }
}

// The game plays, says that nothing stops a second copy, and leaves alone what such a copy may be
// writing.
TEST(Platform, OnAFileSystemWithoutLocksTheGamePlaysAndSaysSoButTakesNothingAway) {
  EngineHarness engine;
  const auto leftover = engine.DataFolder() / "units.json.4242.tmp";
  WriteTestFile(leftover, "half");
  // From here each flock call fails with ENOLCK, so the relaunched engine holds no lock. The
  // leftover must then stay, because without a lock nobody can tell whether another running copy
  // is still writing it.
  isWithoutLocks = true;
  engine.Relaunch();
  EXPECT_EQ(engine.Logged().Count("a second copy of Vantor on it is not prevented"), 1);
  EXPECT_NO_THROW(FolderLock{engine.DataFolder()});
  EXPECT_TRUE(std::filesystem::exists(leftover));

  // The flag is shared by the whole program and has to be cleared for later tests. The relaunch
  // then gets its lock, and only now is the leftover taken away.
  isWithoutLocks = false;
  engine.Relaunch();
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

// Otherwise the next file opened takes the stream's number, and what is printed goes into it.
TEST(Platform, ClosedStandardStreamsAreOpenedOnNullBeforeAnyFile) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    vantor::Process::OpenClosedStandardStreams();
    const auto target = [](int stream) {
      std::error_code error;
      return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(stream), error);
    };
    const bool isNull =
        target(STDOUT_FILENO) == "/dev/null" && target(STDERR_FILENO) == "/dev/null";
    // The child reports by exit code alone. It uses _exit so that it neither flushes output
    // buffers copied from the parent nor runs the parent's exit handlers. The newly opened file
    // must get a number above 2, which shows that both streams are taken again.
    _exit(isNull && open("/proc/self/exe", O_RDONLY) > STDERR_FILENO ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Nothing in a folder that may only be read, or that cannot be made, can be replaced: copies share
// it and play on what it holds, rather than stop for want of a lock.
TEST(Platform, AFolderThatMayOnlyBeReadIsUsedWithoutALock) {
  const TemporaryFolder folder;
  const auto readOnly = folder.Path() / "read-only";
  // The parent "shut" loses its write right below, so this folder cannot be created, whereas the
  // other one exists but cannot be written to.
  const auto missing = folder.Path() / "shut" / "vantor";
  for (const auto& path : {readOnly, missing.parent_path()}) {
    std::filesystem::create_directories(path);
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  {
    // Permission bits do not stop root, so as root the locks would simply succeed and the test
    // would prove nothing. The rights come back at the end of the block, before the modes are
    // restored.
    const WithoutTheRightsOfRoot rights;
    for (const auto& data : {readOnly, missing}) {
      SCOPED_TRACE(data);
      EXPECT_NO_THROW({
        const FolderLock first(data);
        const FolderLock second(data);
      });
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(readOnly));
  EXPECT_FALSE(std::filesystem::exists(missing));
  for (const auto& path : {readOnly, missing.parent_path()}) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}

// Never the folder that the game happens to start from.
TEST(Platform, WithoutHomeOrXdgTheDataFolderIsInTheHomeOfThePasswordDatabase) {
  const std::map<std::string, std::string> unset = {{"HOME", ""}, {"XDG_DATA_HOME", ""}};
  std::map<std::string, std::optional<std::string>> saved;
  for (const auto& [name, value] : unset) {
    const char* old = std::getenv(name.c_str());
    // Keeps an unset variable apart from one set to an empty string, so that the loop below puts
    // back only what was there before.
    saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    unsetenv(name.c_str());
  }
  const std::filesystem::path folder = Platform::DefaultDataFolder();
  for (const auto& [name, value] : saved) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
  }
  EXPECT_EQ(folder, std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/share/vantor");
}

// So that a loop which nothing quits fails its test in seconds rather than at CTest's limit.
TEST(PlatformDeathTest, AFrameLoopThatNothingQuitsEndsTheTestAtItsDeadline) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child ends through the loop's own deadline, not through the end of the block, so both the
  // failure code and the message on its error output are checked.
  EXPECT_EXIT(
      {
        const EngineHarness engine;
        RunFrameLoop(0.2);
      },
      testing::ExitedWithCode(EXIT_FAILURE), "still running after 0.2 s");
}

// Notes when each frame begins on the loop's clock, lets each frame spend a millisecond of it, and
// ends the frame loop once the clock has run that long.
Task<> NoteFramesFor(double seconds, double* clock, std::vector<double>* starts) {
  const double end = *clock + seconds;
  while (*clock < end) {
    // Noted before the millisecond is added, so each entry is the moment a frame began. While
    // frames are hurried the clock moves by 0.001 a frame, or up to 500 frames in half a second.
    starts->push_back(*clock);
    *clock += 0.001;
    co_await NextFrame();
  }
  Platform::Current().Quit();
}

// On a clock that only the frames and the loop's sleeps move, so that a loaded machine cannot
// stretch a frame past the windows counted here.
TEST(Platform, HurriedFramesFollowEachOtherAtOnceButNotForLong) {
  const EngineHarness engine({.video = VideoMode::Offscreen});
  double clock = 1000;
  Engine::Current().SetLoopClock(
      {.now = [&] { return clock; }, .sleep = [&](double seconds) { clock += seconds; }});
  std::vector<double> starts;
  std::vector<double> draws;
  const Subscription drawing =
      RenderSystem::Current().OnDrawInterface.Add([&](Batch2D&) { draws.push_back(clock); });
  // Declared after the clock and the lists that the task writes to through pointers, so that the
  // task is destroyed before them.
  TaskScope tasks;
  // The extra half second covers the second window measured below, which runs from 0.1 to 0.5
  // seconds after the hurry has worn off.
  tasks.Run(NoteFramesFor(Engine::kMostHurriedSeconds + 0.5, &clock, &starts));
  Engine::Current().SetHurried(true);
  RunFrameLoop(60);

  const auto between = [&](const std::vector<double>& moments, double from, double to) {
    return std::ranges::count_if(moments, [&](double moment) {
      // Times are taken from the first frame, and the end of a window is left out, so a moment on
      // the border of two windows is counted once.
      return moment - starts.front() >= from && moment - starts.front() < to;
    });
  };
  // A frame a millisecond, of which those a sixtieth of a second apart are drawn.
  EXPECT_GT(between(starts, 0, 0.5), 400);
  // Half a second at sixty a second is 30 draws, with one more or less allowed for where the
  // window happens to cut.
  EXPECT_THAT(between(draws, 0, 0.5), testing::AllOf(testing::Ge(29), testing::Le(31)));
  // Then sixty frames a second again, each drawn.
  const double late = Engine::kMostHurriedSeconds + 0.1;
  // 0.4 seconds at sixty a second is 24 frames, again with one either way.
  EXPECT_THAT(between(starts, late, late + 0.4), testing::AllOf(testing::Ge(23), testing::Le(25)));
  EXPECT_EQ(between(draws, late, late + 0.4), between(starts, late, late + 0.4));
}

TEST(InputCapture, HidesPointersAndKeysFromTheGame) {
  EngineHarness engine;
  const auto overlay = engine.Spawn(R"({"components": {"InputCapture": {}}})");
  Input& input = Input::Current();
  input.FeedKey(Key::Escape, true);
  engine.Press({10, 10});
  EXPECT_THAT(input.Pointers(), IsEmpty());
  EXPECT_FALSE(input.IsKeyDown(Key::Escape));
  EXPECT_EQ(input.CanvasPointers().size(), 1u);

  // The capture outlasts its object until a frame has run. The press that closes an overlay is
  // thereby not also taken by the game beneath it.
  DestroyNow(overlay);
  EXPECT_THAT(input.Pointers(), IsEmpty());
  engine.RunFrames();
  EXPECT_EQ(input.Pointers().size(), 1u);
}

void Finish(HttpRequest& request) {
  // Waits in real time because the reply comes from a server and not from the frames. A failed
  // ASSERT leaves only this helper, so the calling test is marked as failed but goes on to its own
  // checks.
  ASSERT_TRUE(WaitInRealTime([&] { return request.IsDone(); }, 10));
}

TEST(HttpRequest, ReportsEachOutcome) {
  LoopbackServer server;
  server.Serve("/fine", {"hello"});
  server.Serve("/broken", {"oops", 500});
  server.Serve("/slow", {.hangs = true});

  HttpRequest fine(server.Address() + "/fine");
  HttpRequest broken(server.Address() + "/broken");
  HttpRequest slow(server.Address() + "/slow", {.timeoutSeconds = 0.2f});
  HttpRequest endless(server.Address() + "/slow");
  // The endless request is left out on purpose: it asks for the same hanging page without the
  // short time limit, so it must still be open when the others are done, and Abort has to finish
  // it at once.
  for (HttpRequest* request : {&fine, &broken, &slow}) Finish(*request);

  EXPECT_TRUE(fine.Succeeded());
  EXPECT_EQ(fine.Body(), "hello");
  EXPECT_FALSE(broken.Succeeded());
  EXPECT_EQ(broken.Status(), 500);
  EXPECT_FALSE(slow.Succeeded());
  EXPECT_FALSE(endless.IsDone());
  endless.Abort();
  EXPECT_TRUE(endless.IsDone() && !endless.Succeeded());

  for (const char* url : {"", "example.com", "ftp://127.0.0.1/"}) {
    HttpRequest refused(url);
    // Checked without waiting: an address that is empty, lacks a scheme or uses another one is
    // refused as soon as the request is built.
    EXPECT_TRUE(refused.IsDone() && !refused.Succeeded()) << url;
  }
}

TEST(HttpRequest, TakesFilesOnlyWhenAskedAndNeverByARedirect) {
  const TemporaryFolder folder;
  WriteWholeFile(folder.Path() / "reply.txt", "local");
  const std::string file = "file://" + (folder.Path() / "reply.txt").string();
  LoopbackServer server;
  server.Serve("/fine", {"hello"});
  server.Serve("/onward", {.location = server.Address() + "/fine"});
  server.Serve("/away", {.location = file});

  HttpRequest local(file);
  HttpRequest asked(file, {.takesFiles = true});
  HttpRequest onward(server.Address() + "/onward");
  // Leave to take files covers only the address the caller gave. Otherwise any server could have a
  // local file read by redirecting to it; the request to /onward shows that redirects to web
  // addresses are still followed.
  HttpRequest away(server.Address() + "/away", {.takesFiles = true});
  for (HttpRequest* request : {&local, &asked, &onward, &away}) Finish(*request);

  EXPECT_FALSE(local.Succeeded());
  EXPECT_EQ(asked.Body(), "local");
  EXPECT_EQ(onward.Body(), "hello");
  EXPECT_FALSE(away.Succeeded());
  EXPECT_THAT(away.Body(), IsEmpty());
}

TEST(HttpRequest, AReplyPastItsSizeOrTimeFails) {
  LoopbackServer server;
  server.Serve("/full", {std::string(100, 'x')});
  // Dripped in full, the body would take ten seconds: far beyond what the two that must end early
  // take on a loaded machine.
  server.Serve("/drip", {.body = std::string(500, 'x'), .dripMilliseconds = 20});

  const auto start = std::chrono::steady_clock::now();
  HttpRequest fits(server.Address() + "/full", {.maxBodyBytes = 100});
  // The limit is inclusive, so the same 100 bytes pass a limit of 100 and fail one of 99. The
  // dripped reply passes its 10 bytes while it is still arriving, so the size is also watched
  // during the transfer.
  HttpRequest declared(server.Address() + "/full", {.maxBodyBytes = 99});
  HttpRequest dripped(server.Address() + "/drip", {.maxBodyBytes = 10});
  HttpRequest slow(server.Address() + "/drip", {.timeoutSeconds = 0.3f});
  for (HttpRequest* request : {&fits, &declared, &dripped, &slow}) Finish(*request);

  EXPECT_EQ(fits.Body().size(), 100u);
  for (const HttpRequest* request : {&declared, &dripped}) {
    EXPECT_FALSE(request->Succeeded());
    EXPECT_THAT(request->Error(), testing::StartsWith("The reply is longer than"));
    // What had arrived before the limit was passed is dropped, so a caller cannot mistake the
    // beginning of a reply for the whole.
    EXPECT_THAT(request->Body(), IsEmpty());
  }
  EXPECT_FALSE(slow.Succeeded());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace

}  // namespace vantor
