#include <gmock/gmock.h>

#include "devtools/panel/player_prefs_saves_data_accessor.h"
#include "devtools/versions/packages_versions_data_printer.h"
#include "devtools/versions/versions_viewer_consts.h"
#include "devtools/versions/versions_viewer_settings.h"
#include "engine/platform/platform.h"
#include "support/engine_harness.h"
#include "support/loopback_server.h"

namespace vantor {
namespace {

namespace Printer = PackagesVersionsDataPrinter;
using testing::ElementsAre;
using testing::Pair;

constexpr char kRule[] = "[Versions Viewer] =============================";

Task<> Export(std::vector<std::string> keys, ISaveDataAccessor::SaveData* data) {
  PlayerPrefsSavesDataAccessor accessor(keys);
  *data = co_await accessor.GetSaveDataAsync({});
}

TEST(VersionsPrinter, PrintsAFileLineByLineAndCopiesIt) {
  EngineHarness engine;
  const std::string path = Paths::Combine(engine.DataFolder().string(), "lists\\versions.txt ");
  Printer::PrintFromFile(path, true);
  WriteTestFile(engine.DataFolder() / "lists/versions.txt", "a 1\nb 2\n");
  Printer::PrintFromFile(path, true);
  Printer::ProcessVersionsText("", true);

  EXPECT_THAT(
      engine.Logged().Lines(LogLevel::Plain),
      ElementsAre(kRule, "[Versions Viewer] === Packages and Versions === ", kRule,
                  "[Versions Viewer]    a 1", "[Versions Viewer]    b 2", "[Versions Viewer]    ",
                  kRule, "[Versions Viewer] Copied versions to clipboard!", kRule));
  EXPECT_THAT(engine.Logged().Lines(LogLevel::Warning),
              ElementsAre("[Versions Viewer] File not found: " + path,
                          "[Versions Viewer] Empty versions text"));
  EXPECT_EQ(Platform::Current().Clipboard(), "a 1\nb 2\n");
}

TEST(VersionsPrinter, ARequestPrintsOrFailsOrTimesOut) {
  EngineHarness engine;
  LoopbackServer server;
  server.Serve("/slow", {.body = "", .hangs = true});
  WriteTestFile(engine.DataFolder() / "versions.txt", "a 1");

  const std::pair<std::string, std::string> cases[] = {
      {engine.DataFolder() / "versions.txt", "[Versions Viewer]    a 1"},
      {engine.DataFolder() / "absent.txt", "\nPath: file://"},
      {server.Address() + "/slow", "failed: The request timed out after 10000 ms"},
  };
  for (const auto& [path, line] : cases) {
    TaskScope tasks;
    tasks.Run(Printer::PrintAndroidAsync(path, false));
    EXPECT_TRUE(engine.RunUntil([&] { return !tasks.IsRunning(); }, 11));
    EXPECT_EQ(engine.Logged().Count(line), 1) << path;
  }
  EXPECT_EQ(engine.Logged().Errors().size(), 1u);
}

TEST(VersionsViewerSettings, KeepsOnlyOverridesThatDifferAndFindsThemInAnyCase) {
  VersionsViewerSettings settings;
  settings.SetFinderOverrides({.name = "Sound", .rootPath = "libs"});
  settings.SetVersionOverride("SOUND", "1.2");
  const FinderOverrides found = settings.GetFinderOverrides({"absent", "sound"});
  EXPECT_EQ(found.rootPath + found.versionOverride, "libs1.2");
  settings.SetFinderOverrides({"sound"});
  EXPECT_EQ(settings.GetFinderOverrides({"Sound"}).name, "");

  settings.SetCategoryOverrides({.name = "NPM", .disabled = true});
  settings.SetDontPrintInBuildForCategory("npm", true);
  EXPECT_TRUE(settings.GetCategoryOverrides("NPM").disabled);
  EXPECT_TRUE(settings.GetCategoryOverrides("NPM").dontPrintInBuild);

  settings.Reset();
  EXPECT_TRUE(settings.GetCategoryOverrides("NPM").IsDefault());
  EXPECT_TRUE(settings.GetCategoryOverrides(CategoryNames::OtherEnginePackages).dontPrintInBuild);
}

TEST(PlayerPrefsExport, GivesEachStoredKeyAsJsonOfItsOwnType) {
  EngineHarness engine;
  Preferences& store = Platform::Current().Preferences();
  store.SetString("object", R"( {"a": 1})");
  store.SetString("brace", "{oops}");
  store.SetString("digits", "7");
  store.SetInt("int", 42);
  store.SetFloat("float", 0.5f);
  store.SetInt("unlisted", 1);

  ISaveDataAccessor::SaveData data;
  TaskScope().Run(Export({"object", "brace", "digits", "int", "int", "float", "absent"}, &data));
  EXPECT_THAT(data,
              ElementsAre(Pair("brace", R"("{oops}")"), Pair("digits", R"("7")"),
                          Pair("float", "0.5"), Pair("int", "42"), Pair("object", R"( {"a": 1})")));
}

}  // namespace
}  // namespace vantor
