/*
 * Checks how assets and templates are found by path and remembered, using a harness whose content
 * folder the tests fill as they go.
 */
#include "engine/content/content.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "support/engine_harness.h"
#include "support/mix_probe.h"

namespace vantor {
namespace {

TEST(Content, AMissingAssetIsLookedForAgainNextTime) {
  EngineHarness harness;
  // A failed lookup must not be remembered, or the same paths would still fail after the files are
  // written.
  EXPECT_FALSE(Content::Load<AudioClip>("Sounds/late"));
  EXPECT_FALSE(Content::LoadTemplate("Late"));

  WriteTone(harness, "Sounds/late", 440, 0.1f);
  harness.WriteContent("Late", R"({"name": "late"})");
  const auto clip = Content::Load<AudioClip>("Sounds/late");
  ASSERT_TRUE(clip);
  // A successful load is remembered: asking again gives the same clip.
  EXPECT_EQ(Content::Load<AudioClip>("Sounds/late"), clip);
  EXPECT_TRUE(Content::LoadTemplate("Late"));
}

TEST(Content, NoPathLeadsOutOfTheContent) {
  EngineHarness harness;
  harness.WriteContent("Inside/there", R"({"name": "there"})");
  WriteTone(harness, "Inside/there", 440, 0.1f);
  // Proves that the plain path works, so the refusals below come from how a path is spelled and
  // not from an absent file.
  ASSERT_TRUE(Content::ReadFile("Inside/there", ".json"));

  // Each names the same file as "Inside/there", from outside or in a roundabout way.
  const std::string paths[] = {
      (harness.ContentFolder() / "Inside/there").string(),
      "../" + harness.ContentFolder().filename().string() + "/Inside/there",
      "Inside/../Inside/there",
      "Inside//there",
  };
  for (const std::string& path : paths) {
    EXPECT_FALSE(Content::FindFile(path, ".json")) << path;
    EXPECT_FALSE(Content::ReadFile(path, ".json")) << path;
    EXPECT_FALSE(Content::LoadTemplate(path)) << path;
    EXPECT_FALSE(Content::Load<AudioClip>(path)) << path;
  }
  EXPECT_TRUE(Content::List("../" + harness.ContentFolder().filename().string(), ".json").empty());
}

}  // namespace
}  // namespace vantor
