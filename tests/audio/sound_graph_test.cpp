/*
 * Spawns small trees of sound nodes from JSON, plays them through the graphs object and checks the
 * result by ear, that is by the frequency and level of the mix, or by the sources that come back.
 * Chain() nests nodes so that each passes its work to the one inside it, and ListOfThree() gives a
 * list node three named events whose choice Pick() reads. Start() runs in SetUp(), so the data and
 * the bank are ready before a test plays anything. Time moves as the harness runs frames, so
 * pauses between plays are part of what is tested.
 */
#include <set>

#include "audio/audio_fixture.h"
#include "audio/graph/list_nodes.h"
#include "audio/graph/sound_node_curve_parameter.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

class SoundGraphTest : public AudioFixture {
 protected:
  void SetUp() override { Start(); }

  // A chain of simple nodes, each a class with any settings, that ends in the long tone.
  Ref<SoundNodeBase> Chain(const std::vector<std::pair<std::string, std::string>>& links) {
    // The JSON grows from the inside out: the source comes first and the links are wrapped round
    // it in reverse, so the first link ends up as the root that is returned. With links Play and
    // Loop, Loop gets the output "Source" and Play gets the output "SoundNodeLoop". An empty list
    // returns the source node itself. Each node is named after its class, which is how the one
    // above finds it.
    std::string json = R"({"name": "Source", "components": {"SoundNodeSource": {"soundId": 1}}})";
    std::string output = "Source";
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
      json = Format(
          R"({{"name": "{0}", "components": {{"{0}": {{"output": "{1}"{2}}}}}, "children": [{3}]}})",
          link->first, output, link->second.empty() ? "" : ", " + link->second, json);
      output = link->first;
    }
    return harness.Spawn(json)->GetComponent<SoundNodeBase>();
  }

  // The settings text is pasted straight after the events array, so it must begin with a comma
  // when it isn't empty.
  Ref<SoundNodeList> ListOfThree(const std::string& type, const std::string& settings = "") {
    const std::string list =
        R"({"components": {")" + type + R"(": {"events": ["A", "B", "C"])" + settings + "}},";
    const Ref<Node> node = harness.Spawn(list + R"("children": [
      {"name": "A", "components": {"SoundNodeSource": {"soundId": 1}}},
      {"name": "B", "components": {"SoundNodeSource": {"soundId": 1}}},
      {"name": "C", "components": {"SoundNodeSource": {"soundId": 1}}}]})");
    return node->GetComponent<SoundNodeList>();
  }

  // The name of the event that a list node plays.
  std::string Pick(const Ref<SoundNodeList>& list) {
    // The list doesn't say which event it chose, so the answer is the event whose current sources
    // equal those just returned. The "?" for no match makes the comparisons in the tests fail
    // instead of passing by chance.
    const SourceList sources = graphs->Play(list, {});
    for (const auto& event : list->Events()) {
      if (event->Sources() == sources) return event->GetNode().Name();
    }
    return "?";
  }
};

TEST_F(SoundGraphTest, APitchCurveRisesAtOnceAndFallsGradually) {
  // The curve maps 0 to pitch 1 and 50 to pitch 2, so the 440 tone is heard at 880 once the
  // parameter reaches 50. The update for "other" must change nothing, because the node listens to
  // "speed".
  const auto event =
      Chain({{"SoundNodePlay", ""},
             {"SoundNodePitchParameter", R"("id": "speed", "curve": [[0, 1], [50, 2]])"},
             {"SoundNodeLoop", ""}});
  const auto curve = event->GetNode().GetComponentInChildren<SoundNodePitchParameter>();
  graphs->Play(event, {});
  EXPECT_NEAR(Listen().Frequency(), 440, 10);

  event->UpdateParameter({"speed", 50.0f});
  event->UpdateParameter({"other", 0.0f});
  EXPECT_NEAR(Listen().Frequency(), 880, 10);

  event->UpdateParameter({"speed", 0.0f});
  // Asking for 0 takes the parameter from 50 only to about 45.83 at once. The rest of the way down
  // needs time, which the next line gives it.
  EXPECT_NEAR(curve->Parameter(), 45.83f, 0.01f);
  harness.RunSeconds(1.5f);
  EXPECT_NEAR(Listen().Frequency(), 440, 10);
}

TEST_F(SoundGraphTest, ATimeCurveRunsOverTheClip) {
  const SourceList sources = graphs->Play(
      Chain({{"SoundNodeVolumeParameter", R"("curve": [[0, 0], [1, 0.8]], "additional": 0.1)"}}),
      {});
  EXPECT_FLOAT_EQ(sources->at(0)->Volume(), 0.1f);
  // Halfway along the curve the volume is 0.8 * 0.5 plus the additional 0.1, which makes 0.5.
  harness.RunSeconds(0.5f);
  EXPECT_NEAR(sources->at(0)->Volume(), 0.5f, 0.03f);
}

TEST_F(SoundGraphTest, ALoopIsNotStartedTwice) {
  const auto event = Chain({{"SoundNodePlay", ""}, {"SoundNodeLoop", ""}});
  const Ref<AudioSource> first = graphs->Play(event, {})->at(0).Get();
  harness.RunSeconds(2);
  graphs->Play(event, {});
  // Two plays of a looping event must share one source, so the container still has a single child.
  EXPECT_EQ(sounds->Container()->ChildCount(), 1);

  first->Stop();
  harness.RunFrames(2);
  EXPECT_TRUE(event->Sources()->empty());
  graphs->Play(event, {});
  EXPECT_GT(Listen().Level(), kAudible);
}

TEST_F(SoundGraphTest, ALateStopSparesTheSoundThatReusedTheSource) {
  const auto event = Chain({});
  const Ref<AudioSource> first = graphs->Play(event, {})->at(0).Get();
  harness.RunSeconds(1.2f);
  // The rest of the test means something only if the pool hands out the very source that the event
  // used, hence the assertion. Destroying the event must then leave the newer sound alone.
  ASSERT_EQ(sounds->Play(1), first);

  DestroyNow(event);
  EXPECT_TRUE(first->IsPlaying());
}

TEST_F(SoundGraphTest, GatesDecideWhetherTheirOutputPlays) {
  const auto near = Chain({{"SoundNodeListenerDistance", ""}});
  // Without a listener there is no distance to measure, so the gate stays shut and logs why. With
  // one, the default limit is inclusive: 50 plays and 50.1 doesn't.
  EXPECT_FALSE(graphs->Play(near, {}));
  EXPECT_EQ(harness.Logged().Count("listener is null!"), 1);
  harness.Spawn(R"({"components": {"AudioListener": {}}})");
  EXPECT_TRUE(graphs->Play(near, {Vec3(50, 0, 0)}));
  EXPECT_FALSE(graphs->Play(near, {Vec3(50.1f, 0, 0)}));

  EXPECT_TRUE(graphs->Play(Chain({{"SoundNodeProbability", ""}}), {}));
  EXPECT_FALSE(graphs->Play(Chain({{"SoundNodeProbability", R"("probability": 0)"}}), {}));

  // Plays are tried at about 0, 0.1 and 0.2 seconds: the second comes too soon after the first and
  // the third is far enough from it.
  const auto throttled = Chain({{"SoundNodeTimeAccess", ""}});
  for (const bool isExpected : {true, false, true}) {
    EXPECT_EQ(graphs->Play(throttled, {}) != nullptr, isExpected);
    harness.RunSeconds(0.1f);
  }
  // The clock now stands before the last accepted play. A gate that merely waited for the elapsed
  // time to grow would stay shut for an hour, so a negative interval has to count as open.
  Time::SetClock(EngineHarness::kStartDate - 3600);
  EXPECT_TRUE(graphs->Play(throttled, {}));
}

TEST_F(SoundGraphTest, NodesShapeTheirOutputsSources) {
  const Ref<Node> car = harness.Spawn(R"({"position": [4, 0, 0]})");
  // Equal minimum and maximum values turn each random draw into a fixed number, so exact results
  // can be expected: volume 0.5, and 440 * 1.5 = 660 for the pitch.
  const auto event = Chain({{"SoundNodeDelay", R"("delay": {"min": 0.3, "max": 0.3})"},
                            {"SoundNodeTranform", ""},
                            {"SoundNodeVolume", R"("volume": {"min": 0.5, "max": 0.5})"},
                            {"SoundNodeRandomPitch", R"("pitch": {"min": 1.5, "max": 1.5})"}});
  const HeldSource source = graphs->Play(event, {car})->at(0);
  EXPECT_EQ(source->GetNode().Position(), car->Position());
  EXPECT_EQ(source->Volume(), 0.5f);

  // The delay has not run out during this first listening, so the event has a source already but
  // no sound yet.
  EXPECT_LT(Listen().Level(), kSilent);
  harness.RunSeconds(0.1f);
  EXPECT_NEAR(Listen().Frequency(), 660, 10);
  car->SetActive(false);
  harness.RunFrames(2);
  EXPECT_EQ(sounds->Container()->ChildCount(), 1);
}

TEST_F(SoundGraphTest, ListsBlendDrawAndTakeTurns) {
  EXPECT_EQ(graphs->Play(ListOfThree("SoundNodeBlendContainer"), {})->size(), 3u);

  const auto random =
      ListOfThree("SoundNodeRandomContainer", R"(, "uniqueRandomElementsCount": 7)");
  for (int round = 0; round < 5; ++round) {
    EXPECT_EQ((std::set{Pick(random), Pick(random), Pick(random)}).size(), 3u);
  }

  const auto sequence = ListOfThree("SoundNodeSequenceContainer", R"(, "timeToResetSequence": 2)");
  std::string order;
  // The pauses of up to one second keep the turn order A, B, C, A, B. The pause of 3 exceeds the
  // reset time of 2, so the sixth pick is A again where C would have been next.
  for (const float pause : {0.f, 1.f, 1.f, 1.f, 1.f, 3.f}) {
    harness.RunSeconds(pause);
    order += Pick(sequence);
  }
  EXPECT_EQ(order, "ABCABA");

  EXPECT_FALSE(graphs->Play(Node::Create("Bare")->AddComponent<SoundNodeRandomContainer>(), {}));
  EXPECT_EQ(harness.Logged().Count("Bare events is null!"), 1);
}

TEST_F(SoundGraphTest, ARepeaterPlaysOnUntilAnotherStarts) {
  graphs->Play(Chain({{"SoundNodeRepeater", ""}}), {});
  // By now the clip has ended at least once, so a tone here proves that it was started again.
  harness.RunSeconds(2.3f);
  EXPECT_NEAR(Listen().Frequency(), 440, 10);

  // The second repeater's output never plays, because its probability is 0. Starting it is still
  // enough to end the first one's repetition, and the second that follows lets the running clip
  // finish.
  graphs->Play(Chain({{"SoundNodeRepeater", ""}, {"SoundNodeProbability", R"("probability": 0)"}}),
               {});
  harness.RunSeconds(1);
  EXPECT_LT(Listen().Level(), kSilent);
}

}  // namespace
}  // namespace vantor
