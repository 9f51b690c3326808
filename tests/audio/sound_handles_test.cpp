/*
 * Plays sounds by name, through handles that point at an entry of a container or carry an event of
 * their own, and through player components placed in the scene. Content such as "Hum" and the
 * "test" container has to be written before it is loaded, so tests call WriteContainer() ahead of
 * Start() or Build(). Start() brings everything up at once, while Build() followed by AwaitData()
 * lets a test act before the data arrives. Later tests cover fading, message box clicks and the
 * sounds and containers that ship with the game.
 */
#include "audio/audio_fixture.h"
#include "audio/sound_event_player.h"
#include "audio/sound_events_container_mono.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "foundations/types/message_box_params.h"

namespace vantor {
namespace {

constexpr const char* kShippedBank = R"({"include": "Scene/Sounds"})";

class SoundHandlesTest : public AudioFixture {
 protected:
  SoundHandlesTest() {
    // The event is an existing one with just its Source overridden to play sound 1, the tone that
    // the tests recognise by its 440 frequency.
    harness.WriteContent("Hum", R"({"name": "Hum", "include": "Sounds/Events/Following",
      "override": {"Source": {"components": {"SoundNodeSource": {"soundId": 1}}}}})");
  }

  // A container whose entry "hum" loops the long tone on its owner.
  void WriteContainer() {
    harness.WriteContent("Sounds/Containers/test",
                         R"({"name": "test", "components": {"SoundNodesContainer":
      {"settingsList": [{"id": "hum"}, {"id": "hum", "soundEvent": "@Hum"}]}}})");
  }

  Ref<SoundEventPlayer> SpawnPlayer() {
    return harness
        .Spawn(
            R"({"components": {"SoundEventPlayer": {"soundGetter": {"containerPath": "test", "soundId": "hum"}}}})")
        ->GetComponent<SoundEventPlayer>();
  }
};

TEST_F(SoundHandlesTest, AHandlePlaysAndStopsItsContainersEntry) {
  WriteContainer();
  Start();
  const SoundGetter hum("test", "hum");
  EXPECT_TRUE(handles->TryToPlay(hum));
  EXPECT_NEAR(Listen().Frequency(), 440, 10);

  handles->Stop(hum);
  // No frame runs between the stop and this play, so a stop that is still being finished must not
  // swallow the new sound.
  handles->Play(hum);
  EXPECT_NEAR(Listen().Frequency(), 440, 10);
  handles->Stop(hum);
  EXPECT_LT(Listen().Level(), kSilent);
  // Stopping also has to remove the event's instance from the scene, or each play would leave a
  // node behind.
  EXPECT_FALSE(Scene::Find("(SoundContainer)Hum"));
}

TEST_F(SoundHandlesTest, OnlyStoppingAnUnknownIdIsAnError) {
  WriteContainer();
  Start();
  // A handle without a container, an empty handle and an unknown id are all tolerated when
  // playing, updating or trying to stop. The log is checked before the plain Stop() below, which
  // is the call that does report an error.
  EXPECT_FALSE(handles->TryToPlay(SoundGetter(MakeDictionary({{"soundId", "hum"}}))));
  EXPECT_TRUE(handles->TryToStop({}));
  handles->UpdateParameter({}, {"speed", 1.0f});
  EXPECT_FALSE(handles->Play({"test", "what"}));
  EXPECT_TRUE(harness.Logged().Errors().empty());

  handles->Stop({"test", "what"});
  EXPECT_EQ(harness.Logged().Count("test event 'what' is not found!"), 1);
}

TEST_F(SoundHandlesTest, AHandlesOwnEventServesOnlyWithoutAContainer) {
  Start();
  const Ref<Node> event = Content::LoadTemplate("Hum");
  EXPECT_FALSE(handles->Play(SoundGetter(event)));

  // The container named here was never written, so the handle falls back on its own event and puts
  // the instance under the car that is passed in.
  const SoundGetter own(MakeDictionary({{"container", "nowhere"}, {"soundEvent", event}}));
  const Ref<Node> car = Node::Create("Car");
  handles->Play(own, {car});
  EXPECT_TRUE(car->Find("(SoundGetter)Hum"));
  const HeldSource source = handles->Play(own, {car})->at(0);

  // The handle has been played twice by now, and this one stop must end the sound and clear every
  // instance from the car.
  handles->Stop(own);
  EXPECT_FALSE(source.IsPlaying());
  harness.RunFrames(2);
  EXPECT_EQ(car->ChildCount(), 0);
}

TEST_F(SoundHandlesTest, APlayerWaitsForTheData) {
  WriteContainer();
  Build();
  const auto player = SpawnPlayer();
  // This player is destroyed while it still waits, so the arrival of the data must cope with a
  // player that is gone. The other one starts by itself at that moment, without a call to Play().
  const auto gone = SpawnPlayer();
  harness.RunFrames();
  EXPECT_FALSE(player->Sources());
  DestroyNow(&gone->GetNode());

  AwaitData();
  EXPECT_GT(Listen().Level(), kAudible);
  player->Stop();
  EXPECT_LT(Listen().Level(), kSilent);
  player->Play();
  EXPECT_GT(Listen().Level(), kAudible);
}

TEST_F(SoundHandlesTest, EveryDestroyedPlayerFadesOverHalfASecond) {
  WriteContainer();
  Start();
  const Ref<SoundEventPlayer> players[] = {SpawnPlayer(), SpawnPlayer()};
  const float full = Listen().Level();

  for (const auto& player : players) Destroy(&player->GetNode());
  harness.RunSeconds(0.2f);
  // The probe listens from 0.2 to 0.3 seconds into the fade. Its middle, 0.25, is half of the half
  // second, so a linear fade gives about half the full level.
  EXPECT_NEAR(MixProbe(harness, 0.1f).Level() / full, 0.5f, 0.07f);
  // This brings the total to 0.2 + 0.1 + 0.25 = 0.55 seconds, just past the end of the fade, when
  // both sources must be gone from the container too.
  harness.RunSeconds(0.25f);
  EXPECT_LT(Listen().Level(), kSilent);
  EXPECT_EQ(sounds->Container()->ChildCount(), 0);
  EXPECT_TRUE(harness.Logged().Errors().empty());
}

TEST_F(SoundHandlesTest, AFadeSparesTheSoundThatReusedItsSource) {
  Start();
  const Ref<AudioSource> source = sounds->Play(2);
  TaskScope tasks;
  tasks.Run(SoundEventPlayer::FadeOut(
      0.5f, std::make_shared<std::vector<HeldSource>>(1, HeldSource(source))));
  // Sound 2 has ended by now but its fade has 0.3 seconds to go. The pool hands the same source to
  // sound 1, and the fade must neither lower its volume nor stop it when its time is up.
  harness.RunSeconds(0.2f);
  ASSERT_EQ(sounds->Play(1), source);

  harness.RunSeconds(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 1);
}

TEST_F(SoundHandlesTest, AMessageButtonClicks) {
  Start(kShippedBank);
  // The button that the parameters come with makes no sound, while one created directly clicks.
  MessageBoxParams().Buttons.at(0)->OnClick().Raise();
  EXPECT_LT(MixProbe(harness, 0.05f).Level(), kSilent);
  MessageButton().OnClick().Raise();
  EXPECT_GT(MixProbe(harness, 0.05f).Level(), kAudible);
}

TEST_F(SoundHandlesTest, EveryShippedSoundIsHeardUnderTheMaster) {
  Start(kShippedBank);
  for (const auto& sound : bank->Table()) {
    const Ref<AudioSource> source = sounds->Play(sound->ID());
    EXPECT_EQ(source->Clip()->Channels(), 1);
    // A sound routed to another mixer would escape the master's volume, so each source must have a
    // group and that group must belong to the master.
    EXPECT_EQ(Require(source->Group()).Mixer(), bank->Master());
    source->Stop();
  }

  for (const std::string& path : Content::List("Sounds/Containers", ".json")) {
    const auto holder =
        harness
            .Spawn(R"({"components": {"SoundEventsContainerMono": {"container": "@)" + path +
                   R"("}}})")
            ->GetComponent<SoundEventsContainerMono>();
    for (const auto& entry : holder->Container().As<SoundNodesContainer>()->SettingsList()) {
      // Silence before each entry proves that the previous one really stopped. Without this check,
      // a sound left running could make a mute entry pass.
      ASSERT_LT(Listen().Level(), kSilent);
      holder->Play(entry.Id());
      EXPECT_GT(MixProbe(harness, 0.2f).Level(), kAudible / 2) << entry.Id();
      holder->Stop(entry.Id());
    }
  }
  EXPECT_TRUE(Content::Load<SoundsCommonConfig>(StaticConfig::Path<SoundsCommonConfig>()));
  EXPECT_TRUE(Content::Load<SoundsConfig>(StaticConfig::Path<SoundsConfig>()));
  EXPECT_TRUE(harness.Logged().Errors().empty());
}

}  // namespace
}  // namespace vantor
