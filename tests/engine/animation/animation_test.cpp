#include <gmock/gmock.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/content.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::IsEmpty;

struct EventLog : Component {
  void Describe(Fields& fields) override {
    fields.Operation("Note", [this](const Value& mark) { marks += mark.ToString(); });
  }

  std::string marks;
};
VANTOR_CONTENT_TYPE(EventLog);

class AnimatorTest : public testing::Test {
 protected:
  EngineHarness engine;
  Ref<Node> node = engine.Spawn(R"({"children": [{"name": "Arm"}], "components": {"EventLog": {},
    "Animator": {"controller": {
      "states": {
        "Open": {"tracks": [{"path": "Arm", "property": "Position", "keys": [[0, 0], [0.5, [10, 0, 0]]]}],
                 "events": [{"time": 0, "operation": "Note", "argument": "<"}, {"operation": "Note", "argument": ">"}]},
        "Close": {"length": 0.1, "events": [{"operation": "SetActive", "argument": false}]},
        "Idle": {"length": 1, "loop": true, "events": [{"time": 0.5, "operation": "Note", "argument": "i"}]},
        "Third": {"tracks": [{"path": "Arm", "property": "Active", "keys": [[0, false]]}]}},
      "transitions": [{"to": "Open", "trigger": "Open"}, {"to": "Close", "trigger": "Close"},
                      {"from": "Open", "to": "Idle", "exitTime": 1, "when": {"restless": true}},
                      {"to": "Third", "when": {"index": 3}}]}}}})");
  Ref<Animator> animator = node->GetComponent<Animator>();
  const std::string& marks = node->GetComponent<EventLog>()->marks;
};

TEST_F(AnimatorTest, AnEventFiresOnceEvenAcrossAOneSecondFrame) {
  animator->SetTrigger("Open");
  EXPECT_EQ(marks, "");
  engine.RunFrames(4, 1);
  EXPECT_EQ(marks, "<>");
  EXPECT_EQ(node->Find("Arm")->LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(AnimatorTest, FollowsExitTimesAndConditions) {
  animator->SetTrigger(Animator::StringToHash("Open"));
  animator->SetBool("restless", true);
  engine.RunSeconds(0.25f);
  EXPECT_NEAR(node->Find("Arm")->LocalPosition().x, 5, 0.01);
  engine.RunSeconds(2);
  EXPECT_EQ(marks, "<>ii");

  animator->SetInteger("index", 3);
  engine.RunFrames();
  EXPECT_FALSE(node->Find("Arm")->IsActive());
}

TEST_F(AnimatorTest, DeactivationForgetsEverythingButATriggerSetAfterActivation) {
  animator->SetBool("restless", true);
  animator->SetTrigger("Close");
  engine.RunSeconds(0.2f);
  ASSERT_FALSE(node->IsActive());

  animator->SetTrigger("Close");
  node->SetActive(true);
  animator->SetTrigger("Open");
  engine.RunSeconds(2);
  EXPECT_TRUE(node->IsActive());
  EXPECT_EQ(marks, "<>");
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

class TweenTest : public testing::Test {
 protected:
  std::shared_ptr<Tween> To(float end, float duration) {
    auto tween = Tweens::To<float>([this] { return value; }, [this](float next) { value = next; },
                                   end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
  }

  EngineHarness engine;
  float value = 0;
  int completions = 0;
};

TEST_F(TweenTest, EachLegOfASequenceStartsFromWhereTheLastEnded) {
  const auto sequence = Tweens::CreateSequence();
  const auto second = To(5, 1);
  second->SetRelative(true);
  sequence->Append(To(10, 1));
  sequence->AppendInterval(0.5f);
  sequence->Append(second);
  sequence->OnComplete([this] { ++completions; });
  sequence->GoTo(0);
  sequence->Restart();

  engine.RunSeconds(2);
  EXPECT_NEAR(value, 12.5f, 0.01);
  engine.RunSeconds(2);
  EXPECT_EQ(value, 15);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(second->IsLive());
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
  const std::pair<LoopType, Vec2> cases[] = {
      {LoopType::Restart, {1, 4}}, {LoopType::Yoyo, {3, 0}}, {LoopType::Incremental, {5, 8}}};
  for (const auto& [type, expected] : cases) {
    value = 0;
    To(4, 1)->SetLoops(2, type);
    engine.RunSeconds(1.25f);
    EXPECT_NEAR(value, expected[0], 0.01);
    engine.RunSeconds(1);
    EXPECT_EQ(value, expected[1]);
  }
}

TEST_F(TweenTest, CompleteCallsBackAndKillOrADeadTargetDoesNot) {
  const Ref<Node> node = Node::Create("Target");
  const auto completed = To(1, 1), killed = To(2, 1), orphaned = To(3, 1);
  for (const auto& tween : {completed, killed, orphaned})
    tween->OnComplete([this] { ++completions; });
  orphaned->SetTarget(node);

  completed->Complete();
  killed->Kill();
  killed->Complete();
  DestroyNow(node);
  engine.RunSeconds(2);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACallbackMayCreateAndKillTweens) {
  const auto wait = Tweens::CreateSequence();
  const auto doomed = To(100, 10);
  wait->AppendInterval(0.5f);
  wait->OnComplete([&] {
    doomed->Kill();
    To(-1, 0.1f);
  });
  engine.RunSeconds(1);
  EXPECT_EQ(value, -1);
}

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::Unset, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.58f), 1.1f, 0.001);
  EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1 / 2.75f), 1, 0.001);
}

}  // namespace
}  // namespace vantor
