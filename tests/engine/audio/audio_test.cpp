#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "support/engine_harness.h"
#include "support/mix_probe.h"

namespace vantor {
namespace {

Ref<AudioSource> SpawnTone(EngineHarness& harness, const std::string& settings = "") {
  WriteTone(harness, "Tone", 440, 1);
  return harness.Spawn(R"({"components": {"AudioSource": {"clip": "Tone")" + settings + "}}}")
      ->GetComponent<AudioSource>();
}

class AudioTest : public testing::Test {
 protected:
  // Once a change of level has settled.
  MixProbe Listen() {
    harness.RunFrames(3);
    return MixProbe(harness, 0.2f);
  }

  EngineHarness harness{{.sound = SoundMode::Loopback}};
};

TEST_F(AudioTest, TwentyDecibelsOffTheMasterLeaveATenth) {
  harness.WriteContent("Master", R"({"exposed": {"Level": 0}, "volumeParameter": "Level"})");
  SpawnTone(harness, R"(, "loop": true, "group": {"mixer": "Master"})")->Play();
  const float full = Listen().Level();
  ASSERT_GT(full, 0.05f);

  const auto master = Content::Load<AudioMixer>("Master");
  EXPECT_FALSE(master->SetFloat("Unexposed", -20));
  master->SetFloat("Level", -20);
  EXPECT_NEAR(Listen().Level() / full, 0.1f, 0.002f);
  master->SetFloat("Level", -184);
  EXPECT_LT(Listen().Level(), 1e-6f);
}

TEST_F(AudioTest, ADelayedSourceCountsAsPlayingBeforeItSounds) {
  const Ref<AudioSource> source = SpawnTone(harness, R"(, "pitch": 2)");
  source->PlayDelayed(0.5f);
  EXPECT_EQ(Listen().Level(), 0);
  EXPECT_TRUE(source->IsPlaying());

  harness.RunSeconds(0.3f);
  EXPECT_NEAR(Listen().Frequency(), 880, 10);
  harness.RunSeconds(0.3f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, APlacedSourceFollowsItsNodeAndStopsWithIt) {
  harness.Spawn(R"({"rotation": [0, 90, 0], "components": {"AudioListener": {}}})");
  const Ref<AudioSource> source = SpawnTone(
      harness,
      R"(, "loop": true, "spatialBlend": 1, "rolloff": "Linear", "minDistance": 10, "maxDistance": 30)");
  source->Play();

  // The listener faces +x, so -z is to its right.
  source->GetNode().SetPosition({0, 0, -10});
  const MixProbe near = Listen();
  EXPECT_GT(near.Right(), near.Left() * 3);

  source->GetNode().SetPosition({0, 0, 20});
  EXPECT_NEAR(Listen().Left() / near.Right(), 0.5f, 0.02f);

  source->GetNode().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(Listen().Level(), 1e-6f);
}

TEST_F(AudioTest, TheLoudestSourcesAreHeardWhenVoicesRunOut) {
  std::vector<Ref<AudioSource>> crowd = {SpawnTone(harness, R"(, "loop": true, "volume": 0.001)")};
  while (crowd.size() < 100) crowd.push_back(Instantiate(crowd[0]));
  for (const auto& source : crowd) source->Play();
  harness.RunFrames();

  SpawnTone(harness, R"(, "pitch": 1.5)")->Play();
  EXPECT_NEAR(Listen().Frequency(), 660, 10);
  for (const auto& source : crowd) EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedClipIsAContentError) {
  WriteTestFile(harness.ContentFolder() / "Cut.wav",
                std::string("RIFF\x40\0\0\0WAVEfmt \x10\0\0\0\1", 21));
  EXPECT_THROW(Content::Load<AudioClip>("Cut"), ContentError);
  EXPECT_EQ(Content::Load<AudioClip>("Missing"), nullptr);
}

TEST(AudioWithoutDeviceTest, WarnsOnceAndStillTakesAClipsTime) {
  // OpenAL reads this once for the process, so the test runs in one of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    EngineHarness harness({.sound = SoundMode::Device});
    const Ref<AudioSource> source = SpawnTone(harness);
    source->Play();
    harness.RunSeconds(0.9f);
    const bool wasPlaying = source->IsPlaying();
    harness.RunSeconds(0.2f);
    return wasPlaying && !source->IsPlaying() && harness.Logged().Count("no sound device") == 1;
  };
  EXPECT_EXIT(std::_Exit(run() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vantor
