/*
 * Checks tweens of a node's scale, position and rotation, whether started by helper functions, run
 * as a task, set up on a component or addressed by id through a service. The tests share one
 * callback that counts its calls, so they can tell a tween that ended from one that was stopped or
 * lost its node. Most let the harness advance time, while the service test completes its tweens
 * without running a frame.
 */
#include <gmock/gmock.h>

#include "support/engine_harness.h"
#include "ui/tweens/tween_api.h"
#include "ui/tweens/tween_behaviour.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {
namespace {

class TransformTweens : public testing::Test {
 protected:
  void Scale(TweenMode mode, int32_t cycles, bool callbackOnFinish) {
    TweenExtensions::TweenScale(node, count, 2, 0.1f, mode, cycles, callbackOnFinish);
  }

  EngineHarness engine;
  Ref<Node> node = Node::Create("Subject");
  int calls = 0;
  // Captures the fixture, so the callback may only run while the fixture exists.
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(TransformTweens, CallBackAfterEachCycleOrOnlyTheLast) {
  // Cycles, callbackOnFinish and the expected calls. Zero cycles still play once and call back
  // once; three cycles call back three times, or once if only the finish counts.
  const std::tuple<int32_t, bool, int> cases[] = {{0, false, 1}, {3, false, 3}, {3, true, 1}};
  for (const auto& [cycles, callbackOnFinish, expected] : cases) {
    calls = 0;
    Scale(TweenMode::PingPong, cycles, callbackOnFinish);
    engine.RunSeconds(2);
    EXPECT_EQ(calls, expected);
    // PingPong returns to the starting scale, which also gives the next case the same start.
    EXPECT_EQ(node->LocalScale(), Vec3(1));
  }
}

TEST_F(TransformTweens, StopEndsEveryTweenOfTheNodeWithoutCallingBack) {
  Scale(TweenMode::OneWay, 1, false);
  TweenExtensions::TweenPosition(node, count, Vec3(10), 1, TweenMode::OneWay);
  // Three frames end neither the 0.1 s scale nor the 1 s move, so both are still running when they
  // are stopped.
  engine.RunFrames(3);
  TweenExtensions::StopAllTweens(node);
  const Vec3 stoppedAt = node->LocalPosition();
  engine.RunSeconds(2);
  EXPECT_EQ(node->LocalPosition(), stoppedAt);
  EXPECT_EQ(calls, 0);
}

TEST_F(TransformTweens, AnEndlessOneWayScaleEndsWithItsNode) {
  Scale(TweenMode::OneWay, -1, false);
  // Two frames stay within the first 0.1 s cycle, so no call is due before the node goes.
  engine.RunFrames(2);
  DestroyNow(node);
  engine.RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TransformTweens, ARotationTakesNoShortestArc) {
  TaskScope tasks;
  node->SetLocalEulerAngles({0, 350, 0});
  tasks.Run(TweenAnimation::TweenRotation(node, {}, {0, 10, 0}, 1, 0, count));
  engine.RunFrames(31);
  // Halfway from 350 down to 10 is 350 - 340 / 2 = 180. The shortest arc would pass through 0 here
  // instead.
  EXPECT_NEAR(node->LocalEulerAngles().y, 180, 1);
  engine.RunSeconds(1);
  EXPECT_EQ(node->LocalEulerAngles().y, 10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TransformTweens, ABehaviourPlaysWhenEnabledAndReportsFaultySettings) {
  // The scale settings leave out the delay and are rejected with one logged error, while the valid
  // position tween beside them still plays.
  const Ref<Node> owner = engine.Spawn(R"({"components": {"TweenBehaviour": {
    "tweenPosition": {"use": true, "transform": ".", "delay": 0, "mode": "OneWay", "targetValue": [3, 0, 0]},
    "tweenScale": {"use": true, "transform": "."}}}})");
  const Subscription ended = owner->GetComponent<TweenBehaviour>()->OnEndTween.Add(count);
  engine.RunSeconds(1);
  EXPECT_EQ(owner->LocalPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine.Logged().Count("delay cannot be negative"), 1);
}

TEST_F(TransformTweens, TheServiceAddressesTweensById) {
  TweenAPI api;
  // Makes new tweens on each call, so the two sequences share no ids. The scale lasts 1 s and the
  // move 2 s: 1 + 2 = 3 in turn, but max(1, 2) = 2 together.
  const auto pair = [&] {
    return std::vector{api.ScaleToX(node, 3, 1), api.LocalMoveY(node, 4, 2, false)};
  };
  const std::string inTurn = api.CreateSequence(pair(), 1);
  const std::string together = api.CreateSequenceComplex(pair(), 1);
  EXPECT_EQ(api.GetDuration(inTurn), 3);
  EXPECT_EQ(api.GetDuration(together), 2);

  api.Kill(inTurn);
  api.OnComplete(together, count);
  api.Complete(together);
  // The first call puts the node at its end values at once; the second must not call back again.
  api.Complete(together);
  EXPECT_EQ(node->LocalScale(), Vec3(3, 1, 1));
  EXPECT_EQ(node->LocalPosition(), Vec3(0, 4, 0));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vantor
