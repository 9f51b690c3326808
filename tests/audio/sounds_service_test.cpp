/*
 * Tests the service that plays sounds by id: its mute state before and after the data loads, its
 * pool of sources, and what it logs when a sound can't be played. The container's child count
 * shows how many sources exist, so it reveals both reuse and leaks. Most tests begin with Start(),
 * but those on loading call Build() and AwaitData() separately because the order of the two is
 * what they examine. The last test replaces the service with a recorder to check a positioner
 * without audio.
 */
#include <set>

#include "audio/audio_fixture.h"
#include "audio/table/sound_positioner.h"
#include "data/values/data_bool.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/json.h"

namespace vantor {
namespace {

using SoundsServiceTest = AudioFixture;

TEST_F(SoundsServiceTest, IsMuteUntilTheDataLoadsAndThenFollowsTheSetting) {
  Build();
  // The loop keeps this sound going while the data loads, so the same play is silent at first and
  // heard afterwards.
  sounds->Play(1)->SetLoop(true);
  EXPECT_LT(MixProbe(harness, 0.05f).Level(), kSilent);

  AwaitData();
  EXPECT_NEAR(Listen().Frequency(), 440, 10);
  game.Data().SoundsEnabled()->Set(false);
  EXPECT_LT(Listen().Level(), kSilent);
  EXPECT_NEAR(*bank->Master()->GetFloat("SoundVolume"), -184.21f, 0.01f);
  game.Data().SoundsEnabled()->Set(true);
  EXPECT_GT(Listen().Level(), kAudible);
}

TEST_F(SoundsServiceTest, ABankThatStartsLateDoesNotMuteTheGame) {
  // Here the data is ready before the bank exists, and the bank wakes up later still. It must pick
  // up the current setting then, since no loading event is left to tell it.
  AwaitData();
  Build(R"({"include": "Scene/Sounds", "active": false})");
  harness.RunFrames(2);
  bank->GetNode().SetActive(true);
  harness.RunFrames(2);

  sounds->PlayButtonClick();
  EXPECT_GT(MixProbe(harness, 0.05f).Level(), kAudible);
}

TEST_F(SoundsServiceTest, AThousandPlaysInTurnUseOneSource) {
  Start();
  for (int i = 0; i < 1000; ++i) {
    const Ref<AudioSource> source = sounds->Play(2);
    // The source's node turning inactive marks its return to the pool. Waiting for that each time
    // means the next play never needs a second source.
    ASSERT_TRUE(harness.RunUntil([&] { return !source->GetNode().IsActive(); }));
  }
  EXPECT_EQ(sounds->Container()->ChildCount(), 1);
}

TEST_F(SoundsServiceTest, NeverReusesASoundingKeptOrDestroyedSource) {
  Start();
  // Each source is unavailable for its own reason: this one was asked to be kept though its clip
  // ends, the next is still sounding, and the last is destroyed after it finishes. A new play must
  // avoid all three.
  const Ref<AudioSource> kept = sounds->Play(2, {true});
  const Ref<AudioSource> sounding = sounds->Play(1, {Vec3(1, 2, 3)});
  const Ref<AudioSource> pooled = sounds->Play(2);
  harness.RunSeconds(0.2f);
  DestroyNow(&pooled->GetNode());

  const Ref<AudioSource> next = sounds->Play(2);
  EXPECT_TRUE(next && next != kept && next != sounding);
  EXPECT_EQ(sounding->GetNode().Position(), Vec3(1, 2, 3));
  // Passing a source explicitly overrides the pool, so the kept one is used again.
  EXPECT_EQ(sounds->Play(2, {kept, true}), kept);
}

TEST_F(SoundsServiceTest, AFailedPlayIsLoggedAndCostsNoSource) {
  Start(
      R"({"components": {"Sounds": {"sounds": [{"id": 1, "path": "long"}, {"id": 3, "path": "missing"}]}}})");
  // This bank has no mixer, which each play of 1 reports. The single play of 3 leaves two messages
  // about its missing file, and the two unknown ids, 99 and -1, leave one between them.
  for (const int id : {1, 1, 3, 99}) EXPECT_FALSE(sounds->Play(id));
  sounds->PlaySound(-1);

  EXPECT_EQ(harness.Logged().Count("микшер 'None'"), 2);
  EXPECT_EQ(harness.Logged().Count("Sounds/missing"), 2);
  EXPECT_EQ(harness.Logged().Count("Звук с таким ID"), 1);
  EXPECT_EQ(sounds->Container()->ChildCount(), 0);
}

TEST_F(SoundsServiceTest, AClipThatAppearsLaterPlaysAtTheNextRequest) {
  Start();
  EXPECT_FALSE(sounds->Play(3));
  EXPECT_FALSE(sounds->GetClip(3));
  // Play() logs the missing file twice and GetClip() once. The count staying at 3 after the file
  // appears shows that the earlier failure wasn't remembered.
  EXPECT_EQ(harness.Logged().Count("Sounds/missing"), 3);

  WriteTone(harness, "Sounds/missing", 440, 1);
  EXPECT_TRUE(sounds->GetClip(3));
  EXPECT_TRUE(sounds->Play(3));
  EXPECT_GT(Listen().Level(), kAudible);
  EXPECT_EQ(harness.Logged().Count("Sounds/missing"), 3);
}

// Notes each requested id and returns null, so a caller must also cope with a play that yields no
// source.
struct RecordingSounds : ISounds {
  Ref<AudioSource> Play(int32_t id, const ValueList&) override {
    played.push_back(id);
    return nullptr;
  }
  std::shared_ptr<AudioClip> GetClip(int32_t) override { return nullptr; }

  std::vector<int32_t> played;
};

TEST_F(SoundsServiceTest, APositionerThrottlesAndCopesWithAnyUniqueCount) {
  const auto played = [&](std::string_view json) {
    SoundPositioner positioner;
    Fields::Read(Source(ParseJson(json), "positioner"), positioner);
    RecordingSounds recorder;
    for (int i = 0; i < 12; ++i) {
      // Each 0.3 second step allows one play, and the second call in the same step is throttled,
      // so 12 steps record 12 ids and not 24. A fresh positioner per call keeps one case's timing
      // out of the next.
      harness.RunSeconds(0.3f);
      positioner.Play(recorder, {});
      positioner.Play(recorder, {});
    }
    return recorder.played;
  };

  // The list holds 7 twice and the unique count exceeds its length. Neighbours must still differ,
  // so the duplicate can't be drawn right after its twin.
  const auto alternating = played(R"({"randomSounds": [7, 7, 8], "uniqueRandomElementsCount": 9})");
  EXPECT_EQ(alternating.size(), 12u);
  EXPECT_EQ(std::ranges::adjacent_find(alternating), alternating.end());
  // With one sound there is nothing to alternate with, so it has to repeat instead of falling
  // silent.
  EXPECT_EQ(played(R"({"randomSounds": [7], "uniqueRandomElementsCount": 0})").size(), 12u);
  EXPECT_TRUE(played("{}").empty());
}

}  // namespace
}  // namespace vantor
