/*
 * Builds trees of tween nodes from JSON, plays one by name and checks which nodes end and in what
 * order. An output names another node of the same tree, so one Play can set off a whole chain.
 * Listeners added in Spawn collect the ends in a shared list while the harness advances time.
 * After each test, TearDown fails it if any error was logged.
 */
#include <gmock/gmock.h>

#include "support/engine_harness.h"
#include "ui/tweens/nodes/flow_nodes.h"
#include "ui/tweens/nodes/value_nodes.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class TweenNodes : public testing::Test {
 protected:
  // Spawns the nodes and records the name of each as it ends.
  void Spawn(const std::string& children) {
    // The children come as bare objects separated by commas, since the array brackets are added
    // here.
    root = engine.Spawn(R"({"children": [)" + children + "]}");
    for (const auto& node : root->GetComponentsInChildren<TweenNodeBase>()) {
      subscriptions += node->AddListener([this, node] { ended.push_back(node->GetNode().Name()); });
    }
  }

  // A failed assertion marks the test as failed but returns from this helper only, so the test
  // body goes on.
  void Play(std::string_view name) { ASSERT_TRUE(root->Find(name)->Invoke("Play")); }

  void TearDown() override { EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty()); }

  EngineHarness engine;
  Ref<Node> root;
  std::vector<std::string> ended;
  // Declared last and so destroyed first, while the list and the nodes that the listeners use
  // still exist.
  Subscriptions subscriptions;
};

TEST_F(TweenNodes, ValueNodesRunSideBySideToTheirExactEndsAndStopWhenDestroyed) {
  // A starts its output B along with itself, not after it: B is done at 0.1 s and A at 0.2 s,
  // hence the order B, A.
  Spawn(
      R"({"name": "A", "components": {"TweenNodeFloat": {"time": 0.2, "curve": [[0, 2], [1, 4]], "output": "B"}}},
           {"name": "B", "components": {"TweenNodeVector3": {"time": 0.1, "to": [1, 2, 3]}}})");
  std::vector<float> numbers;
  Vec3 point;
  subscriptions += root->GetComponentInChildren<TweenNodeFloat>()->floatEvent.Add(
      [&](float number) { numbers.push_back(number); });
  subscriptions += root->GetComponentInChildren<TweenNodeVector3>()->vector3Event.Add(
      [&](Vec3 value) { point = value; });
  Play("A");
  engine.RunSeconds(0.5f);
  EXPECT_THAT(ended, ElementsAre("B", "A"));
  // Exact comparisons: the first number must be the curve's start and the last its end, with no
  // overshoot from the final frame.
  EXPECT_EQ(numbers.front(), 2);
  EXPECT_EQ(numbers.back(), 4);
  EXPECT_EQ(point, Vec3(1, 2, 3));

  // The replay is destroyed before a frame runs, so the two ends of the first run must stay the
  // only ones.
  Play("A");
  Destroy(root);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(TweenNodes, ACycleRepeatsItsCountAndAnInstantOneOnceAFrame) {
  Spawn(R"({"name": "Three", "components": {"TweenNodeCycle": {"cycles": 3, "output": "Slow"}}},
           {"name": "Slow", "components": {"TweenNodeFloat": {"time": 0.1}}},
           {"name": "Endless", "components": {"TweenNodeCycle": {"output": "Instant"}}},
           {"name": "Instant", "components": {"TweenNodeFloat": {"time": 0}}})");
  Play("Three");
  engine.RunSeconds(1);
  EXPECT_THAT(ended, ElementsAre("Slow", "Slow", "Slow"));

  ended.clear();
  Play("Endless");
  engine.RunFrames(4);
  // One end comes from Play itself and one from each of the four frames: 1 + 4 = 5. Without the
  // wait for a frame, an endless cycle over an instant node would never return.
  EXPECT_EQ(ended.size(), 5u);
}

TEST_F(TweenNodes, ASequenceAdvancesOnceForEachPlayNodeAlsoWhenReplayed) {
  Spawn(R"({"name": "All", "components": {"TweenNodeSequence": {"output": ["First", "Second"]}}},
           {"name": "First", "components": {"TweenNodePlay": {"output": "Instant"}}},
           {"name": "Instant", "components": {"TweenNodeFloat": {"time": 0}}},
           {"name": "Second", "components": {"TweenNodePlay": {"output": "Long"}}},
           {"name": "Long", "components": {"TweenNodeFloat": {"time": 0.2, "output": "Short"}}},
           {"name": "Short", "components": {"TweenNodeFloat": {"time": 0.1}}})");
  // The second run shows that the sequence starts again from its first output.
  for (int run = 0; run < 2; ++run) {
    ended.clear();
    Play("All");
    engine.RunSeconds(1);
    // Each play node ends only after its output has ended, and the sequence after both. Long and
    // Short start together, so Short ends first.
    EXPECT_THAT(ended, ElementsAre("Instant", "First", "Short", "Long", "Second", "All"));
  }
}

}  // namespace
}  // namespace vantor
