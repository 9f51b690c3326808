/*
 * Checks the node tree and what surrounds it: component callbacks, routines, poses, copying,
 * content loading, input and the screen. Tests build nodes from JSON or with Node::Create, put
 * Probe components on them and advance frames through the harness. Probes write their callbacks to
 * one static trace, which the fixture clears before each test and TakeTrace empties on reading.
 * The pose tests compare world poses with hand-worked numbers or with a fresh composition down the
 * chain.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "engine/content/content.h"
#include "engine/content/curve.h"
#include "engine/platform/screen.h"
#include "engine/scene/bound_event.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Shape : Authored {
  void Describe(Fields& fields) override { fields("size", size); }

  float size = 1;
};

// Adds nothing to Shape but a registered name of its own, so that content can ask for it by
// "$type" and the copy test can tell whether the derived type survived.
struct Ring : Shape {};
VANTOR_CONTENT_TYPE(Ring);

// Notes its callbacks, and has a field of every kind that copying treats in its own way.
struct Probe : Component {
  void Describe(Fields& fields) override {
    fields("number", number);
    fields("other", other);
    fields("shapes", shapes);
    fields("curve", curve);
    fields("calls", calls);
    // Bound calls reach this by name with their argument as a Value. The lambda holds this, so it
    // acts on the instance whose Describe ran.
    fields.Operation("Add", [this](const Value& amount) { number += amount.As<int64_t>(); });
  }

  void Note(const char* callback) { trace.push_back(GetNode().Name() + " " + callback); }
  void HandleWake() override { Note("wake"); }
  void HandleEnable() override { Note("enable"); }
  void HandleStart() override { Note("start"); }
  void HandleDisable() override { Note("disable"); }
  void HandleDestroy() override { Note("destroy"); }
  void HandleFixedUpdate() override { ++steps; }
  void HandleUpdate() override {
    // Calling an empty std::function would throw, and most probes set none.
    if (onUpdate) onUpdate();
  }

  // Waits before it counts, so starting the routine adds nothing and each later resumption adds
  // one. It never returns by itself.
  Task<> CountFrames() {
    while (true) {
      co_await NextFrame();
      ++number;
    }
  }

  // Shared by the probes so that the order between nodes shows, and so that entries outlive the
  // components that wrote them.
  static inline std::vector<std::string> trace;
  int64_t number = 0;
  Ref<Probe> other;
  std::vector<std::shared_ptr<Shape>> shapes;
  Curve curve;
  std::vector<BoundCall> calls;
  int steps = 0;
  std::function<void()> onUpdate;
};
VANTOR_CONTENT_TYPE(Probe);

class SceneTest : public testing::Test {
 protected:
  SceneTest() { Probe::trace.clear(); }

  // Leaves the trace empty, so the next expectation sees just the callbacks made since this call.
  static std::vector<std::string> TakeTrace() { return std::exchange(Probe::trace, {}); }

  EngineHarness engine;
};

TEST_F(SceneTest, ComponentsLiveInOrderAndInactiveOnesWaitForActivation) {
  const Ref<Node> root = engine.Spawn(R"({"name": "A", "components": {"Probe": {}},
    "children": [{"name": "B", "active": false, "components": {"Probe": {}}}]})");
  EXPECT_THAT(TakeTrace(), ElementsAre("A wake", "A enable"));

  root->Find("B")->SetActive(true);
  engine.RunFrames();
  // Activation wakes and enables B at once, but the starts wait for the frame, where A and B get
  // theirs together.
  EXPECT_THAT(TakeTrace(), ElementsAre("B wake", "B enable", "A start", "B start"));

  Destroy(root);
  // Destroy takes effect during the next frame, so the reference still holds here and turns null
  // after it.
  EXPECT_TRUE(root);
  engine.RunFrames();
  EXPECT_FALSE(root);
  EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "A destroy", "B disable", "B destroy"));
}

TEST_F(SceneTest, AComponentMayDestroyItsNodeOrThrowWithoutStoppingTheFrame) {
  const Ref<Probe> first = Node::Create("A")->AddComponent<Probe>();
  const Ref<Probe> second = Node::Create("B")->AddComponent<Probe>();
  const Ref<Probe> third = Node::Create("C")->AddComponent<Probe>();
  first->onUpdate = [&] { DestroyNow(&first->GetNode()); };
  // The first probe is gone by the time this runs, so the access throws. The error is expected in
  // the log, and the third probe must still get its update.
  second->onUpdate = [&] { first->number = 1; };
  third->onUpdate = [&] { ++third->number; };

  engine.RunFrames();
  EXPECT_EQ(third->number, 1);
  EXPECT_THAT(engine.Logged().Errors(), ElementsAre(HasSubstr("NullReferenceError")));
}

TEST_F(SceneTest, RoutinesEndWithTheNodeButNotWithTheEnabledFlag) {
  const Ref<Probe> probe = Node::Create("A")->AddComponent<Probe>();
  probe->StartRoutine(probe->CountFrames());
  probe->SetEnabled(false);
  engine.RunFrames(2);
  probe->GetNode().SetActive(false);
  probe->GetNode().SetActive(true);
  engine.RunFrames(2);
  // Two frames counted while the component was disabled. Deactivating the node ended the routine,
  // and activating it again did not bring it back, so the last two frames add nothing.
  EXPECT_EQ(probe->number, 2);
}

TEST_F(SceneTest, TakesFiftyStepsASecondAndCapsTheCatchUp) {
  const Ref<Probe> probe = Node::Create("A")->AddComponent<Probe>();
  engine.RunSeconds(1);
  EXPECT_EQ(probe->steps, 50);
  // A frame of 30 s would owe 1500 steps of 0.02 s, but the cap lets 16 through: 50 + 16 = 66.
  engine.RunFrames(1, 30);
  EXPECT_EQ(probe->steps, 66);
}

TEST_F(SceneTest, ReparentingKeepsThePoseAskedFor) {
  const Ref<Node> parent =
      engine.Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
  const Ref<Node> node = engine.Spawn(R"({"position": [0, 0, 1], "rotation": [0, 0, -10]})");
  // Angles read back between 0 and 360, so -10 comes out as 350.
  EXPECT_EQ(node->LocalEulerAngles(), Vec3(0, 0, 350));

  node->SetParent(parent, Keep::Local);
  // The offset (0, 0, 1) doubles to (0, 0, 2) under the parent's scale, turns to (2, 0, 0) under
  // its yaw of 90 degrees and is added to x = 10.
  EXPECT_LT(glm::distance(node->Position(), Vec3(12, 0, 0)), 1e-5);
  node->SetParent(nullptr, Keep::World);
  // With no parent the local pose is the world pose, so the position, yaw and scale taken on from
  // the former parent must now show up as local values.
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(12, 0, 0)), 1e-5);
  EXPECT_NEAR(node->LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(SceneTest, AWorldPoseFollowsEveryAncestorWhateverWasReadBetween) {
  const Ref<Node> top = Node::Create("Top");
  const Ref<Node> middle = Node::Create("Middle", top);
  const Ref<Node> leaf = Node::Create("Leaf", middle);
  const Ref<Node> other = Node::Create("Other");
  leaf->SetLocalPosition({0, 0, 1});
  // Read before the ancestors move, so that a pose worked out here would be out of date
  // afterwards.
  EXPECT_EQ(leaf->Position(), Vec3(0, 0, 1));

  top->SetPosition({10, 0, 0});
  other->SetPosition({5, 5, 5});
  // Reading an unrelated node between the write to the top and the read of the leaf must not make
  // the leaf's old pose pass as current.
  EXPECT_EQ(other->Position(), Vec3(5, 5, 5));
  EXPECT_EQ(middle->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(leaf->Position(), Vec3(10, 0, 1));

  top->SetRotation(FromEuler({0, 90, 0}));
  // Yaw 90 swings the leaf's offset from z to x: 10 + 1 = 11. The leaf has no rotation of its own,
  // so its forward becomes right.
  EXPECT_LT(glm::distance(leaf->Position(), Vec3(11, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(leaf->Forward(), kRight), 1e-5);

  const Ref<Node> elsewhere = Node::Create("Elsewhere");
  elsewhere->SetPosition({0, 7, 0});
  EXPECT_EQ(elsewhere->Position(), Vec3(0, 7, 0));
  leaf->SetParent(elsewhere, Keep::Local);
  // The local offset (0, 0, 1) is kept and now starts from (0, 7, 0). The old parents' rotation no
  // longer plays a part.
  EXPECT_EQ(leaf->Position(), Vec3(0, 7, 1));
  leaf->SetParent(nullptr, Keep::Local);
  EXPECT_EQ(leaf->Position(), Vec3(0, 0, 1));
}

TEST_F(SceneTest, APoseVersionChangesWithAnyAncestorButNotWithOtherNodes) {
  const Ref<Node> top = Node::Create("Top");
  const Ref<Node> leaf = Node::Create("Leaf", Node::Create("Middle", top));
  const Ref<Node> other = Node::Create("Other");
  const uint32_t first = leaf->PoseVersion();

  other->SetPosition({1, 0, 0});
  EXPECT_EQ(leaf->PoseVersion(), first);
  top->SetLocalScale(Vec3(2));
  const uint32_t scaled = leaf->PoseVersion();
  EXPECT_NE(scaled, first);
  // Reading alone must not change the version, or callers comparing it would see a move where
  // there was none.
  EXPECT_EQ(leaf->PoseVersion(), scaled);
  leaf->Parent()->SetLocalEulerAngles({0, 0, 30});
  EXPECT_NE(leaf->PoseVersion(), scaled);
}

// The local poses down the chain, composed afresh.
Mat4 ComposedPose(const Node& node) {
  // Scale applies first, then rotation, then translation. Parents multiply from the left, up to
  // the node without a parent.
  const Mat4 local = glm::translate(Mat4(1), node.LocalPosition()) *
                     glm::mat4_cast(node.LocalRotation()) * glm::scale(Mat4(1), node.LocalScale());
  const Ref<Node> parent = node.Parent();
  return parent ? ComposedPose(*parent) * local : local;
}

// Rotations can be multiplied without regard to scale here because the test uses uniform, positive
// scales.
Quat ComposedRotation(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent ? ComposedRotation(*parent) * node.LocalRotation() : node.LocalRotation();
}

// Writes, moves and reads in a random order, with only one node read after each, so that what a
// read finds worked out earlier is put to the test.
TEST_F(SceneTest, AWorldPoseMatchesItsChainThroughAnyOrderOfWritesMovesAndReads) {
  // The fixed seed makes a failing step come up again on the next run.
  std::mt19937 random(17);
  // Gives 0 to count - 1. The count must not be zero, as it is the divisor.
  const auto below = [&](size_t count) { return random() % count; };
  const auto number = [&] { return std::uniform_real_distribution<float>(-2, 2)(random); };
  std::vector<Ref<Node>> nodes;
  for (size_t i = 0; i < 10; ++i) {
    // Each node after the first hangs under an earlier one, which makes a single tree without
    // loops. The first skips the draw, since below(0) would divide by zero.
    nodes.push_back(Node::Create("N" + std::to_string(i), i > 0 ? nodes[below(i)] : Ref<Node>()));
  }

  for (int step = 0; step < 3000; ++step) {
    const Ref<Node>& node = nodes[below(nodes.size())];
    const Vec3 vector(number(), number(), number());
    switch (below(6)) {
      case 0:
        node->SetLocalPosition(vector);
        break;
      case 1:
        node->SetLocalEulerAngles(vector * 90.0f);
        break;
      case 2:
        // The factor lies between 0.75 and 1.75 and is the same on the three axes, so no shear
        // arises that a position, rotation and scale could not express when a move keeps the world
        // pose.
        node->SetLocalScale(Vec3(1.25f + vector.x / 4));
        break;
      case 3:
        node->SetPosition(vector);
        break;
      case 4:
        node->SetRotation(FromEuler(vector * 90.0f));
        break;
      default: {
        const Ref<Node>& holder = nodes[below(nodes.size())];
        // A holder inside the node would close a loop, so the node goes to the top instead. So
        // does about one move in four besides, which keeps several trees in play.
        const bool isTop = below(4) == 0 || holder->IsInside(*node);
        node->SetParent(isTop ? Ref<Node>() : holder, below(2) ? Keep::World : Keep::Local);
      }
    }
    const Ref<Node>& read = nodes[below(nodes.size())];
    const Mat4 expected = ComposedPose(*read);
    for (int column = 0; column < 4; ++column) {
      // Float error grows with the values, so the tolerance does too: a column of length 99 may be
      // off by 0.01. The added 1 keeps a floor for columns near zero.
      const float tolerance = 1e-4f * (1 + glm::length(expected[column]));
      ASSERT_LT(glm::distance(read->WorldMatrix()[column], expected[column]), tolerance)
          << read->Name() << " at step " << step;
    }
    // A quaternion and its negation are the same rotation, hence the absolute value.
    ASSERT_GT(std::abs(glm::dot(read->Rotation(), ComposedRotation(*read))), 1 - 1e-4f)
        << read->Name() << " at step " << step;
  }
}

TEST_F(SceneTest, ACopyPointsAtItsOwnNodesAndOwnsItsInlineObjects) {
  const Ref<Node> first = engine.Spawn(R"({
    "components": {"Probe": {"other": "B", "shapes": [{"$type": "Ring", "size": 4}], "curve": [[0, 1], [2, 5]],
                             "calls": [{"target": "B", "operation": "Add", "argument": 3}]}},
    "children": [{"name": "B", "components": {"Probe": {}}}]})");
  const Ref<Probe> original = first->GetComponent<Probe>();
  // Copying by way of a component copies its node with the children and returns the matching
  // component of the copy.
  const Ref<Probe> copy = Instantiate(original);

  InvokeAll(copy->calls);
  // The bound call and the reference both name B, and both must lead to the copy's own B, so the
  // original's stays at 0.
  EXPECT_EQ(copy->other->number, 3);
  EXPECT_EQ(original->other->number, 0);
  EXPECT_NE(copy->shapes.at(0), original->shapes.at(0));
  EXPECT_EQ(dynamic_cast<Ring&>(*copy->shapes.at(0)).size, 4);
  // Between the keys (0, 1) and (2, 5) the curve rises 2 per unit: 1 + 0.5 * 2 = 2.
  EXPECT_FLOAT_EQ(copy->curve.Evaluate(0.5f), 2);
}

TEST_F(SceneTest, AnIncludeCanBeOverriddenAndKeepsItsReferencesToItself) {
  engine.WriteContent("kit.1", R"({"components": {"Probe": {"number": 1, "other": "Inner"}},
    "children": [{"name": "Inner", "components": {"Probe": {"number": 2}}}]})");
  const Ref<Node> root = engine.Spawn(R"({"children": [{"include": "kit.1"},
    {"name": "Second", "include": "kit.1", "components": {"Probe": {"enabled": false}},
     "override": {"Inner": {"components": {"Probe": {"number": 9}}}}}]})");

  EXPECT_EQ(root->Find("kit.1")->GetComponent<Probe>()->other->number, 2);
  const Ref<Probe> second = root->Find("Second")->GetComponent<Probe>();
  EXPECT_FALSE(second->IsEnabled());
  // The including node's fields are merged with the template's, so setting "enabled" leaves the
  // number at 1 and the reference to Inner in place. The 9 comes through the override.
  EXPECT_EQ(second->number, 1);
  EXPECT_EQ(second->other->number, 9);
}

TEST_F(SceneTest, FaultyContentNamesTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"name\": ", "line 2"},
      {R"({"colour": 1})", "unknown field \"colour\""},
      {R"({"layer": "Sky"})", "unknown layer \"Sky\""},
      {R"({"components": {"Nothing": {}}})", "unknown component \"Nothing\""},
      {R"({"children": [{"name": "B", "components": {"Probe": {"shapes": [{"size": "big"}]}}}]})",
       "Bad/B: Probe: shapes[0].size: expected a number"},
      {R"({"components": {"Probe": {"other": "Nobody"}}})", "other: there is no \"Nobody\""},
      {R"({"children": [{"include": "Gone"}]})", "children[0].include: there is no template"},
      {R"({"include": "Bad"})", "includes itself"},
  };
  for (const auto& [json, message] : cases) {
    // The cases write over the same file, so each load must read it afresh. The name also matters
    // to the last case, which includes itself.
    engine.WriteContent("Bad", json);
    EXPECT_THAT([] { Content::LoadTemplate("Bad"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr(message))));
  }
  // Asking for a template that does not exist gives null, whereas an include of one throws. A path
  // with ".." also gives null, where loading Bad itself would throw.
  EXPECT_FALSE(Content::LoadTemplate("Missing"));
  EXPECT_FALSE(Content::LoadTemplate("../content/Bad"));
}

TEST_F(SceneTest, APressAndAReleaseWithinOneFrameAreBothSeen) {
  Input& input = Input::Current();
  input.FeedPress({1, 2});
  input.FeedRelease({3, 4});
  engine.RunFrames();
  // The release is held back one frame, so that the press is seen as down first. The pointer
  // disappears in the frame after the release.
  EXPECT_TRUE(input.Pointers().at(0).wasPressed && input.Pointers().at(0).isDown);
  engine.RunFrames();
  EXPECT_TRUE(input.Pointers().at(0).wasReleased);
  engine.RunFrames();
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(SceneTest, AWideWindowIsLetterboxed) {
  Screen::Current().SetWindowSize({1000, 800});
  // The picture keeps its height of 800 and is 450 wide, leaving bars of (1000 - 450) / 2 = 275 at
  // the sides. Window y 700 counts from the top, picture y 100 from the bottom.
  EXPECT_EQ(Screen::Current().Size(), Vec2(450, 800));
  EXPECT_EQ(Screen::Current().ToPicture({275, 700}), Vec2(0, 100));
}

}  // namespace
}  // namespace vantor
