/*
 * Checks which messages reach the log, at which level and with what markup, depending on the
 * settings asset that the logger finds. The logger is reached through static calls, so a test
 * first decides whether an asset exists, then logs, then compares the lines that the harness
 * recorded.
 */
#include "foundations/tools/kz_debug.h"

#include <gtest/gtest.h>

#include "support/engine_harness.h"

namespace vantor {
namespace {

struct View {
  std::string ID() const { return "garage"; }
};

class KzDebugTest : public testing::Test {
 protected:
  // The asset has to be written before GetInstance, which picks it up. The log is cleared last, so
  // that the tests count only their own lines.
  void Load(std::string_view json) {
    harness.WriteContent("Prefabs/UI/KzDebug", json);
    KzDebug::GetInstance();
    harness.Logged().Clear();
  }

  std::vector<std::string> Lines(LogLevel level) { return harness.Logged().Lines(level); }

  EngineHarness harness;
};

TEST_F(KzDebugTest, WithoutAnAssetEverythingGoesToThePlainLog) {
  KzDebug::GetInstance();
  KzDebug::Log(DebugType::Temp, "Images {0}", 3);
  KzDebug::Warning(DebugType::Widget, View(), "Images {0}", 3);

  // The first line comes from GetInstance itself. After it, a message without an object gets the
  // short [NULL] prefix and one with an object the long prefix.
  EXPECT_EQ(Lines(LogLevel::Plain),
            (std::vector<std::string>{"[KzDebug instance is NULL] You need to setup KzDebug.asset",
                                      "[NULL] Images 3", "[KzDebug instance is NULL] Images 3"}));
}

TEST_F(KzDebugTest, TheDefaultAssetShowsOnlyErrors) {
  Load("{}");
  KzDebug::Warning(DebugType::Params, ">>>forced");
  KzDebug::Error(DebugType::Params, "bad>>> {0}", 5);
  // Without arguments the text is not treated as a format, so "{0}" comes out as it stands.
  KzDebug::Error(DebugType::Core, View(), "{0}");

  EXPECT_TRUE(Lines(LogLevel::Warning).empty());
  EXPECT_EQ(
      Lines(LogLevel::Error),
      (std::vector<std::string>{"<color=#007F7F>KzParams: </color><color=#909090>bad 5</color>",
                                "<color=#007F7F>KzCore: </color> <color=#FF0000>{0}</color> "
                                "<color=#C3C3C3>garage</color>"}));
  EXPECT_EQ(KzDebug::GetStringFormat("{1}", {0}), "KzDebug format exception");
}

TEST_F(KzDebugTest, IgnoringBeatsTheFilterAndForceBeatsBoth) {
  // "gar" lets a message through by its text (garden) or by its view's ID (garage). "noise" drops
  // the last message although its view matches the filter, while the >>> mark carries "shown
  // noise" past both lists.
  Load(
      R"({"filter": ["", "gar"], "ignore": ["noise"], "items": [{"type": "Temp", "enabled": true}]})");
  KzDebug::Log(DebugType::Temp, "shown in the garden");
  KzDebug::Log(DebugType::Temp, View(), "shown by its view");
  KzDebug::Log(DebugType::Temp, ">>>shown noise");
  KzDebug::Log(DebugType::Temp, "unfiltered");
  KzDebug::Log(DebugType::Temp, View(), "noise");

  EXPECT_EQ(harness.Logged().Count("shown"), 3);
  EXPECT_EQ(Lines(LogLevel::Plain).size(), 3u);
}

}  // namespace
}  // namespace vantor
