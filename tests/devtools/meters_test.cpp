#include <gmock/gmock.h>

#include "devtools/meters/development_info.h"
#include "devtools/meters/fps_meter.h"
#include "devtools/meters/fps_meter_service.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/quality.h"
#include "foundations/update_service.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

Ref<Node> SpawnAids() { return Instantiate(Content::LoadTemplate("Scene/DevelopmentAids")); }

class FpsMeterTest : public testing::Test {
 protected:
  std::string Shown() const { return meter->GetNode().GetComponentInChildren<Label>()->Text(); }

  EngineHarness engine;
  Ref<FpsMeter> meter = SpawnAids()->GetComponentInChildren<FpsMeter>(Search::IncludeInactive);
  Ref<UpdateService> update = Node::Create("Update")->AddComponent<UpdateService>();
};

TEST_F(FpsMeterTest, ShowsTheTrueRateFromItsFirstReadingAndAfterAPause) {
  Platform::Current().SetDevelopmentBuild(true);
  FpsMeterService service(meter, *update);
  engine.RunSeconds(2);
  EXPECT_FALSE(meter->GetNode().IsActive());

  service.SetActive(true);
  engine.RunFrames(10);
  EXPECT_EQ(Shown(), "60.0 FPS");
  engine.RunFrames(40, 1.0f / 25);
  EXPECT_EQ(Shown(), "25.0 FPS");

  service.SetActive(false);
  engine.RunSeconds(5);
  service.SetActive(true);
  engine.RunFrames(10);
  EXPECT_EQ(Shown(), "60.0 FPS");
}

TEST_F(FpsMeterTest, StaysOffInAProductionBuild) {
  Platform::Current().SetDevelopmentBuild(false);
  FpsMeterService service(meter, *update);
  service.SetActive(true);
  EXPECT_FALSE(meter->GetNode().IsActive());
}

TEST(DevelopmentInfoTest, GivesHighQualityOnlyToAMachineWithBothGraphicsAndMemory) {
  const struct {
    int tier;
    int megabytes;
    int quality;
  } machines[] = {{3, 2048, 0}, {3, 3000, 2}, {2, 2049, 2}, {1, 16000, 0}};

  for (const auto& [tier, megabytes, quality] : machines) {
    EngineHarness engine;
    Platform::Current().Info().graphicsTier = tier;
    Platform::Current().Info().memoryMegabytes = megabytes;
    Quality::Current().SetLevel(1);
    SpawnAids();
    engine.RunFrames();
    EXPECT_EQ(Quality::Current().Level(), quality) << tier << ", " << megabytes;
    EXPECT_FALSE(Input::Current().IsMultiTouchEnabled());
  }
}

TEST(DevelopmentInfoTest, AveragesWholeSecondsAndSwitchesKindsByKey) {
  EngineHarness engine;
  const Ref<DevelopmentInfo> info = SpawnAids()->GetComponent<DevelopmentInfo>();
  engine.RunFrames(32, 1.0f / 32);
  EXPECT_EQ(info->AvgFPS(), 0);
  engine.RunFrames(17, 1.0f / 16);
  EXPECT_EQ(info->AvgFPS(), 24);

  using enum DevelopmentInfoType;
  info->OnButton(ButtonKey::F9, ButtonMode::Down);
  info->OnButton(ButtonKey::F11, ButtonMode::Down);
  info->OnButton(ButtonKey::F9, ButtonMode::Down);
  info->OnButton(ButtonKey::F8, ButtonMode::Up);
  info->OnButton(ButtonKey::F1, ButtonMode::Down);
  EXPECT_THAT(info->Infos(), testing::ElementsAre(Version, Ping, GPUInfo, FPS));
}

TEST(ScreenshotMakerTest, SavesThePictureInANewFolderOnItsKey) {
  EngineHarness engine({.video = VideoMode::Offscreen});
  SpawnAids();
  engine.PressKey(Key::F3);

  const std::filesystem::directory_iterator files(engine.DataFolder() / "Screenshots");
  ASSERT_NE(files, std::filesystem::directory_iterator());
  EXPECT_THAT(files->path().filename(), testing::StartsWith("Screen_1768478400"));
  const auto picture = Bitmap::DecodePng(ReadTestFile(files->path()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, glm::ivec2(540, 960));
  EXPECT_EQ(engine.Logged().Count("Screenshot saved: " + files->path().string()), 1);
}

TEST(ScreenshotMakerTest, SaysNothingIsSavedWhereTheFileCannotBeWritten) {
  EngineHarness engine({.video = VideoMode::Offscreen});
  SpawnAids();
  WriteTestFile(engine.DataFolder() / "Screenshots", "a file in the folder's place");
  engine.PressKey(Key::F3);
  engine.RunFrames(2);

  EXPECT_EQ(engine.Logged().Count("Screenshot saved"), 0);
  EXPECT_EQ(engine.Logged().Errors().size(), 1u);
  engine.Logged().Clear();
}

}  // namespace
}  // namespace vantor
