/*
 * Checks the game's components and static helpers inside a running engine: the update relay,
 * clock, static slots, resource containers, routines, loader, bound events and searches. Each test
 * has its own harness, spawns nodes, advances frames where the result depends on them, and reads
 * back state or the harness's log.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "foundations/extension_methods.h"
#include "foundations/resources_loader_service.h"
#include "foundations/statics/coroutines.h"
#include "foundations/statics/resources_container.h"
#include "foundations/tools/kz_tool_box.h"
#include "foundations/types/cheat_config.h"
#include "foundations/types/message_box_params.h"
#include "foundations/update_service.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

struct TestResource : Resource {
  TestResource(int32_t id, std::string path) {
    _id = id;
    _resource = std::move(path);
  }
};

// Lists one path for which a test writes content and one for which none does, so both outcomes of
// loading can be reached.
class TestContainer : public ResourcesContainer {
  ResourceList GetResources() const override {
    return {std::make_shared<TestResource>(1, "Puff"),
            std::make_shared<TestResource>(2, "Missing")};
  }
};

struct TestSwitch : Component {
  void Describe(Fields& fields) override { fields("onFlip", onFlip); }

  OnBoolEvent onFlip;
};
VANTOR_CONTENT_TYPE(TestSwitch);

// Never finishes by itself, so a routine that is no longer running was stopped from outside.
Task<> Idle() {
  while (true) co_await NextFrame();
}

class ComponentsTest : public testing::Test {
 protected:
  EngineHarness harness;
};

TEST_F(ComponentsTest, TheRelayRaisesAFramesStepsInOrder) {
  const auto relay = Node::Create("Relay")->AddComponent<UpdateService>();
  std::string order;
  // The handlers are added in the reverse of the expected order, so the string shows the relay's
  // order and not that of subscription. A wrong time step shows up as "?".
  relay->OnLateUpdate.Add([&](float seconds) { order += seconds == 0.05f ? "L" : "?"; }).Detach();
  relay->OnUpdate.Add([&](float seconds) { order += seconds == 0.05f ? "U" : "?"; }).Detach();
  relay->OnFixedUpdate.Add([&](float seconds) { order += seconds == 0.02f ? "F" : "?"; }).Detach();

  harness.RunFrames(1, 0.05f);
  // A frame of 0.05 s holds two fixed steps of 0.02 s, which come before the update.
  EXPECT_EQ(order, "FFUL");
}

TEST_F(ComponentsTest, TheTimeStampHoldsStillWithinAFrame) {
  EXPECT_EQ(DateTimeExtensions::CurrentTime(), EngineHarness::kStartDate);
  // Moves the clock to the epoch with an offset of three hours. The stamp keeps its old value
  // until the next frame begins.
  Time::SetClock(0, 3 * 3600);
  EXPECT_EQ(DateTimeExtensions::CurrentTime(), EngineHarness::kStartDate);
  harness.RunFrames();
  EXPECT_LT(DateTimeExtensions::CurrentTime(), 1);

  EXPECT_EQ(DateTimeExtensions::ToDateTime(0).hour, 3);
  // Four o'clock local time, less the offset of three hours, is one hour past the epoch.
  EXPECT_EQ(KzToolBox::GetUnixEpoch({.hour = 4}), 3600);
}

TEST_F(ComponentsTest, ASlotHoldsTheLastToWakeAndIsEmptiedByAnyOfThem) {
  const auto first = Node::Create("First")->AddComponent<TestContainer>();
  const auto second = Node::Create("Second")->AddComponent<TestContainer>();
  EXPECT_EQ(ExtensionsBase::Instance<TestContainer>(StaticType::StaticPattern), second);
  // The slot is filled, but with another type, and that is logged like an empty one.
  EXPECT_FALSE(ExtensionsBase::Instance<KzPedia>(StaticType::StaticPattern));
  EXPECT_EQ(harness.Logged().Count("Static with type StaticPattern not initialized!"), 1);

  DestroyNow(first);
  // Destroying the first container empties the slot even though the second one held it. This is
  // the second failed request for the slot, hence the 2 in the message.
  EXPECT_FALSE(ExtensionsBase::Instance<TestContainer>(StaticType::StaticPattern));
  EXPECT_EQ(harness.Logged().Count("Too more calls: StaticPattern=>2"), 1);
}

TEST_F(ComponentsTest, AContainerPlacesCopiesUnderItselfAndReportsMissingOnes) {
  harness.WriteContent("FX/Puff", "{}");
  const auto container = harness.Spawn(R"({"position": [5, 0, 0]})")->AddComponent<TestContainer>();
  harness.RunFrames();

  const Ref<Node> puff = container->Instantiate(1, {1, 2, 3}, {});
  EXPECT_EQ(puff->Parent(), &container->GetNode());
  // The position is taken in world space: under a parent at x = 5, a local one would have given 6.
  EXPECT_EQ(puff->Position(), Vec3(1, 2, 3));

  // Id 2 is listed but has no content, and logs at each attempt. Id 3 is not listed, so it adds no
  // loading error and the count stays at 2.
  for (const int id : {2, 2, 3}) EXPECT_FALSE(container->Instantiate(id, {}, {}));
  EXPECT_EQ(harness.Logged().Count("Loading error: 'FX/Missing'"), 2);
}

TEST_F(ComponentsTest, ASenderRunsOneRoutineAtATime) {
  const Ref<Coroutines> host = ComponentBase::Coroutines();
  int a = 0, b = 0;
  // The addresses of a and b serve as senders. Their values are not used.
  std::vector<TaskHandle> started = {host->StartStaticCoroutine(&a, Idle()),
                                     host->StartStaticCoroutine(&b, Idle())};
  for (int i = 0; i < 2; ++i) {
    // The callback hands over the handle once the queued routine starts, so the list grows to four
    // entries during the next frame.
    host->StartStaticCoroutineQueued(&a, Idle(),
                                     [&](TaskHandle routine) { started.push_back(routine); });
  }
  // Queueing does not stop the sender's current routine at once.
  EXPECT_TRUE(started[0].IsRunning());

  harness.RunFrames();
  std::vector<bool> running;
  for (const TaskHandle& routine : started) running.push_back(routine.IsRunning());
  // The first two are those of a and b, the last two those queued for a. Each start for a ended
  // the one before it, and b's was left alone.
  EXPECT_EQ(running, std::vector({false, true, false, true}));

  host->StopStaticCoroutine(&b);
  EXPECT_FALSE(started[1].IsRunning());
}

// The path is taken by value because the coroutine may resume after the caller's argument is gone.
// The result must outlive the task.
Task<> LoadInto(Ref<Node>* result, std::string path) {
  *result = co_await ResourcesLoaderService::LoadAsync<Node>(path);
}

TEST_F(ComponentsTest, TheLoaderCachesByPathAndForgetsWithTheEngine) {
  TaskScope tasks;
  Ref<Node> loaded;
  tasks.Run(LoadInto(&loaded, "Coroutines"));
  // Even a load that succeeds delivers its result no sooner than the next frame.
  EXPECT_FALSE(loaded);
  harness.RunFrames();
  // The cache goes by path and not by type, so a load as Node and one as Coroutines lead to the
  // same node.
  EXPECT_EQ(loaded, &ResourcesLoaderService::Load<Coroutines>("Coroutines")->GetNode());
  // A found resource without the requested type throws, while a missing path gives null.
  EXPECT_THROW(ResourcesLoaderService::Load<CheatConfig>("Coroutines"), InvalidCastError);
  EXPECT_FALSE(ResourcesLoaderService::Load<Node>("Missing"));

  harness.Relaunch();
  EXPECT_TRUE(ResourcesLoaderService::Load<Node>("Coroutines"));
  EXPECT_EQ(
      ResourcesLoaderService::Load<CheatConfig>(StaticConfig::Path<CheatConfig>())->CheatBuild(),
      CheatConfig::CHEATS_SUPPORTED);
}

TEST_F(ComponentsTest, BoundCallsFollowACopyAndGetTheEventsArgument) {
  // The call has no "argument" of its own, so SetActive receives the value the event is raised
  // with.
  const Ref<Node> original = harness.Spawn(R"({
    "components": {"TestSwitch": {"onFlip": [{"target": "Lamp", "operation": "SetActive"}]}},
    "children": [{"name": "Lamp"}]})");
  const Ref<Node> copy = Instantiate(original);

  copy->GetComponent<TestSwitch>()->onFlip.Raise(false);
  EXPECT_FALSE(copy->Child(0).IsActive());
  EXPECT_TRUE(original->Child(0).IsActive());
}

TEST_F(ComponentsTest, SearchesStopAtTheTopmostMatch) {
  const Ref<Node> root = harness.Spawn(R"({"children": [
    {"name": "A", "components": {"TestSwitch": {}}, "children": [{"name": "X", "components": {"TestSwitch": {}}}]},
    {"name": "B", "children": [{"name": "X", "children": [{"name": "X"}, {"name": "A"}]}]}]})");

  // The X below B/X is left out, as the search does not go on beneath a match.
  EXPECT_EQ(ExtensionMethods::FindRecursivelyArray(root, "X"),
            std::vector({root->Find("A/X"), root->Find("B/X")}));
  // The A directly under the root ends the search, so B/X/A is not reported.
  EXPECT_EQ(ExtensionMethods::FindRecursivelyArray(root, "A").size(), 1u);
  // The first X, under A, has no child A, so the search must go on to the one under B.
  EXPECT_EQ(KzToolBox::FindDeepChild(*root, "X/A"), root->Find("B/X/A"));
  // A has the component itself, but the search starts above it.
  EXPECT_FALSE(KzToolBox::GetParentObject<TestSwitch>(*root->Find("A")));

  std::vector<Ref<TestSwitch>> topmost, all;
  KzToolBox::GetChildObjects(*root, topmost);
  KzToolBox::GetChildObjects(*root, all, true);
  EXPECT_EQ(topmost.size(), 1u);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(ComponentsTest, DisablingAPanelStopsAndHidesWhicheverOfTheTwoItHas) {
  const auto animator = Node::Create("Animated")->AddComponent<Animator>();
  const auto group = Node::Create("Faded")->AddComponent<CanvasGroup>();

  ExtensionMethods::DisableUI(animator->GetNode());
  ExtensionMethods::DisableUI(group->GetNode());
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(ComponentsTest, UvSetsAreChosenCountingFromOne) {
  // Indices 1 to 5 choose sets 0 to 4. With 0 and 6, which lie outside, the first set stays as it
  // was.
  const std::pair<int32_t, float> cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 0}};
  for (const auto& [index, drawnSet] : cases) {
    Mesh mesh({Vec3(0)}, {kUp}, {});
    // Each set's u is its own number, so reading set 0 after the call tells which set was copied
    // there.
    for (int set = 0; set < Mesh::kUvSetCount; ++set) mesh.SetUvs(set, {Vec2(set, 0.5f)});

    ExtensionMethods::SetUV(mesh, index);
    EXPECT_EQ(mesh.Uvs(0).at(0).x, drawnSet) << index;
  }
  EXPECT_EQ(harness.Logged().Count("SetUV: second color (1, 0.5)"), 1);
}

TEST_F(ComponentsTest, PointsGoBetweenTheWorldAndThePicture) {
  const auto camera = harness.Spawn(R"({"components": {"Camera": {}}})")->GetComponent<Camera>();
  const Ref<Node> box =
      harness.Spawn(R"({"position": [0, 0, 10], "components": {"BoxCollider": {}}})");
  harness.RunFrames(3);

  // The middle of the picture looks straight at the box, 10 units ahead. A point near the left
  // edge misses it.
  EXPECT_TRUE(KzToolBox::RayCastHit({270, 480}, *box));
  EXPECT_FALSE(KzToolBox::RayCastHit({10, 480}));
  EXPECT_EQ(ExtensionMethods::From3DToUI(box->Position(), *camera), Vec2(0.5f));

  const Vec2 behindRight = ExtensionMethods::From3DToUI({1, 0, -10}, *camera);
  // Dividing by a negative depth would mirror the point to the left. It must stay on its true
  // side, with y pushed below the picture.
  EXPECT_GT(behindRight.x, 0.5f);
  EXPECT_EQ(behindRight.y, -1);
}

}  // namespace
}  // namespace vantor
