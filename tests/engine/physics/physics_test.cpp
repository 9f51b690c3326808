/*
 * Plays small scenes through the whole engine and checks contacts, triggers, wheels, body motion
 * and rays. Nodes are spawned from JSON and carry a Probe, which records what its node hears and
 * runs a test's hooks inside a fixed step or a callback. A test sets up things and hooks, moves
 * time on by seconds, frames or fixed steps, then compares the records and poses. Distances in the
 * tests follow from a fixed step of 0.02 s.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what its node hears, and lets a test act inside a fixed step or a contact.
class Probe : public Component, public ContactListener {
 public:
  std::vector<std::string> heard;
  Contact lastContact;
  // The hooks start as empty lambdas, because calling a std::function that holds nothing throws.
  std::function<void()> onStep = [] {};
  std::function<void()> onTouch = [] {};

 private:
  void HandleFixedUpdate() override { onStep(); }
  void HandleTriggerEnter(Collider& other) override { Note("enter ", other); }
  void HandleTriggerExit(Collider& other) override { Note("exit ", other); }

  void HandleContactBegin(const Contact& contact) override {
    // Stored before Note, which runs the test's hook, so the hook already sees this contact.
    lastContact = contact;
    Note("hit ", *contact.collider);
  }

  void Note(const std::string& what, const Collider& other) {
    // Recorded before the hook runs, since the hook may switch nodes off or move them to another
    // layer.
    heard.push_back(what + other.GetNode().Name());
    onTouch();
  }
};

// What Add made. Zones, the ground and other things spawned without a RigidBody have no body to
// use.
struct Thing {
  Ref<Node> node;
  Ref<RigidBody> body;
  Ref<Probe> probe;
};

class PhysicsTest : public testing::Test {
 protected:
  // Errors are logged rather than thrown at the test, so an otherwise passing test still fails
  // here if one was logged.
  void TearDown() override { EXPECT_THAT(_harness.Logged().Errors(), IsEmpty()); }

  Thing Add(std::string_view name, std::string_view layer, Vec3 position,
            std::string_view components) {
    // The components come as the inside of a JSON object. Doubled braces print as single ones, so
    // the closing run ends both the components and the node.
    const Ref<Node> node = _harness.Spawn(fmt::format(
        R"({{"name": "{}", "layer": "{}", "components": {{{}}}}})", name, layer, components));
    node->SetPosition(position);
    return {node, node->GetComponent<RigidBody>(), node->AddComponent<Probe>()};
  }

  // Without gravity it keeps its height with no ground below. It reaches 2 m ahead of and behind
  // its position and 1 m to each side.
  Thing AddCar(std::string_view name, Vec3 position) {
    return Add(name, "VehicleOther", position,
               R"("RigidBody": {"mass": 2000, "useGravity": false},
                  "BoxCollider": {"size": [2, 1, 4]})");
  }

  Thing AddZone(Vec3 position) {
    return Add("Zone", "Death", position,
               R"("BoxCollider": {"size": [6, 6, 0.1], "isTrigger": true})");
  }

  // The box is 1 m thick and centred at -0.5, so its top lies at height 0.
  Thing AddGround() {
    return Add("Ground", "Default", {0, -0.5f, 0}, R"("BoxCollider": {"size": [400, 1, 400]})");
  }

  Thing AddWheeledCar(Vec3 position) {
    const Thing car = Add("Car", "VehicleOther", position,
                          R"("RigidBody": {"mass": 2000},
                             "BoxCollider": {"size": [2, 1, 4], "center": [0, 0.8, 0]})");
    // The order matters to tests that pick wheels by index: front right, front left, rear right,
    // rear left. Each hub sits 0.4 up, equal to the radius, so the wheels just touch the ground
    // when the car's origin is at height 0.
    for (const Vec3& side : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, -1)}) {
      const Ref<Node> wheel = _harness.Spawn(
          R"({"layer": "VehicleOther", "components": {"WheelCollider": {"radius": 0.4}}})",
          car.node);
      wheel->SetLocalPosition(side * Vec3(0.9f, 0.4f, 1.3f));
    }
    return car;
  }

  static void Drive(const Thing& car, Vec3 velocity) {
    // Sets the velocity again in each fixed step, so that no contact or friction slows the car for
    // long. The body reference is copied into the hook, which may outlive the Thing passed in.
    car.probe->onStep = [body = car.body, velocity] { body->SetVelocity(velocity); };
  }

  // Frames as long as a fixed step, so that frames and steps go together.
  void RunSteps(int count) { _harness.RunFrames(count, Time::kFixedStep); }

  EngineHarness _harness;
};

TEST_F(PhysicsTest, AFastCarHitsACrossingCarWhereverTheStepsFall) {
  // At 40 m/s a car covers 0.8 m in a step, so these offsets spread the moment of impact over a
  // whole step.
  for (float offset = 0; offset < 0.8f; offset += 0.1f) {
    const Thing car = AddCar("Car", {0, 0, -20 - offset});
    const Thing crossing = AddCar("Crossing", {-5, 0, 0});
    crossing.node->SetEulerAngles({0, 90, 0});
    car.body->SetVelocity({0, 0, 40});
    crossing.body->SetVelocity({10, 0, 0});

    // The nose starts at z -18 and meets the crossing car's side at -1 after 17 / 40 = 0.425 s, or
    // a little later with an offset.
    _harness.RunSeconds(0.55f);

    EXPECT_THAT(car.probe->heard, ElementsAre("hit Crossing"));
    EXPECT_THAT(crossing.probe->heard, ElementsAre("hit Car"));
    // The car's own velocity from before the impact, neither slowed by it nor relative to the
    // crossing car, which would give (-10, 0, 40).
    EXPECT_EQ(crossing.probe->lastContact.velocity, Vec3(0, 0, 40));
    EXPECT_NEAR(crossing.probe->lastContact.point.z, -1, 0.8f);
    EXPECT_LT(car.node->Position().z, crossing.node->Position().z);
    // Clears the scene, so that the next round's cars meet nothing left over.
    DestroyNow(car.node);
    DestroyNow(crossing.node);
  }
}

TEST_F(PhysicsTest, AFastCarEntersAndLeavesAThinTriggerOnce) {
  const Thing zone = AddZone({});
  const Thing car = AddCar("Car", {0, 0, -10});
  Drive(car, {0, 0, 40});

  // Takes the car from z -10 to about 30, well past the zone.
  _harness.RunSeconds(1);

  EXPECT_THAT(car.probe->heard, ElementsAre("enter Zone", "exit Zone"));
  EXPECT_THAT(zone.probe->heard, ElementsAre("enter Car", "exit Car"));
}

TEST_F(PhysicsTest, ATriggerOnABodyNoticesOnlyOtherBodies) {
  const Thing car = AddCar("Car", {0, 0, -10});
  _harness.Spawn(R"({"name": "Sensor", "layer": "VehiclePlayer",
                     "components": {"SphereCollider": {"radius": 4, "isTrigger": true}}})",
                 car.node);
  // Its near side is 2.5 m from the car's path: within the sensor's radius of 4, but clear of the
  // car's own box, which reaches 1 m.
  AddCar("Parked", {3.5f, 0, 0}).body->SetKinematic(true);
  // The wall and the coin are in reach of the sensor too, but have no body, so neither may be
  // heard.
  Add("Wall", "Default", {-3, 0, 0}, R"("BoxCollider": {})");
  Add("Coin", "Reward", {-3, 0, 2}, R"("BoxCollider": {"isTrigger": true})");
  Drive(car, {0, 0, 20});

  _harness.RunSeconds(1);

  EXPECT_THAT(car.probe->heard, ElementsAre("enter Parked", "exit Parked"));
}

TEST_F(PhysicsTest, ABodyPooledInsideATriggerNeverLeavesIt) {
  const Thing zone = AddZone({});
  const Thing car = AddCar("Car", {});
  RunSteps(3);

  // Switched off inside the zone and back on 50 m away: the zone must not report an exit for it.
  car.node->SetActive(false);
  car.node->SetPosition({0, 0, 50});
  car.node->SetActive(true);
  RunSteps(3);

  EXPECT_THAT(zone.probe->heard, ElementsAre("enter Car"));
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffIsEnteredOnceByTwoColliders) {
  const Thing zone = AddZone({});
  zone.probe->onTouch = [&] { zone.node->SetActive(false); };
  const Thing car = AddCar("Car", {});
  // A second collider on the same body overlaps the zone in the same step, after the first may
  // already have switched it off.
  car.node->AddComponent<SphereCollider>();

  RunSteps(3);

  EXPECT_THAT(zone.probe->heard, ElementsAre("enter Car"));
  EXPECT_THAT(car.probe->heard, ElementsAre("enter Zone"));
}

TEST_F(PhysicsTest, BothSidesHearAContactThoughEachLeavesTheOthersLayers) {
  const Thing car = AddCar("Car", {0, 0, -6});
  const Thing wall = AddCar("Wall", {});
  wall.body->SetKinematic(true);
  const int ghosts = LayerTable::Get().IndexOf("ParallelWorld");
  // Each side changes layer in its own callback, so whichever is told first must not cost the
  // other its call.
  car.probe->onTouch = [&] { car.node->SetLayer(ghosts); };
  wall.probe->onTouch = [&] { wall.node->SetLayer(ghosts); };
  Drive(car, {0, 0, 20});

  _harness.RunSeconds(1);

  EXPECT_THAT(car.probe->heard, ElementsAre("hit Wall"));
  EXPECT_THAT(wall.probe->heard, ElementsAre("hit Car"));
  // The wall is kinematic and would hold the car at about z -4; after the change of layers it
  // drives through and gets to about 14.
  EXPECT_GT(car.node->Position().z, 10);
}

TEST_F(PhysicsTest, AContactOutlastsRotationWritesAndChangesOfMass) {
  AddGround();
  const Thing box = AddCar("Box", {0, 0.5f, 0});
  box.body->SetUsesGravity(true);
  box.probe->onStep = [&] {
    // Turning the node and changing the mass in each step must not break the resting contact and
    // begin it again, which would record a second hit.
    box.node->SetRotation(box.node->Rotation() * AngleAxis(1, kUp));
    box.body->SetMass(box.body->Mass() + 1);
  };

  RunSteps(50);

  EXPECT_THAT(box.probe->heard, ElementsAre("hit Ground"));
  EXPECT_NEAR(box.body->Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AWheeledBodySettlesOnItsWheelsAndStaysStillWhateverItWeighs) {
  AddGround();
  for (const float mass : {50.0f, 2000.0f, 100000.0f}) {
    const Thing car = AddWheeledCar({30, 1, 70});
    car.node->SetEulerAngles({4, 30, 3});
    car.body->SetMass(mass);
    const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
    RunSteps(1);
    // One step of falling covers only millimetres of the metre below, so the wheels still hang
    // free.
    EXPECT_FALSE(wheels[0]->IsGrounded());

    _harness.RunSeconds(3);
    const Vec3 settled = car.node->Position();
    _harness.RunSeconds(5);

    // At height 0 the hubs are one radius above the ground, for the lightest car and the heaviest
    // alike.
    EXPECT_NEAR(settled.y, 0, 0.01f);
    EXPECT_LT(glm::distance(settled, car.node->Position()), 0.001f);
    EXPECT_LT(Angle(car.node->Up(), kUp), 0.2f);
    for (const auto& wheel : wheels) {
      EXPECT_TRUE(wheel->IsGrounded());
      EXPECT_NEAR(wheel->WorldPose().position.y, 0.4f, 0.01f);
    }
    DestroyNow(car.node);
  }
}

TEST_F(PhysicsTest, WheelsRollSteerAndBrake) {
  AddGround();
  const Thing car = AddWheeledCar({});
  const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
  car.body->SetVelocity({0, 0, 5});
  RunSteps(3);
  // Three steps at 5 m/s cover 0.3 m, about 0.75 radians on a radius of 0.4, so the wheel's up
  // axis has tipped well forward.
  EXPECT_GT((wheels[0]->WorldPose().rotation * kUp).z, 0.3f);

  // Wheels 0 and 1 are the front pair, and a positive angle steers to the right.
  wheels[0]->SetSteerAngle(15);
  wheels[1]->SetSteerAngle(15);
  _harness.RunSeconds(1);
  EXPECT_GT(car.node->Forward().x, 0.2f);
  EXPECT_GT(glm::length(car.body->Velocity()), 4);

  for (const auto& wheel : wheels) wheel->SetBrakeTorque(10000);
  _harness.RunSeconds(1);
  EXPECT_LT(glm::length(car.body->Velocity()), 0.01f);
}

TEST_F(PhysicsTest, AWheelRollsOnWhatItsLayerMeetsNow) {
  AddGround();
  const Thing car = AddWheeledCar({0, 0.05f, 0});
  const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
  const auto putOn = [&](std::string_view layer) {
    for (const auto& wheel : wheels) wheel->GetNode().SetLayer(LayerTable::Get().IndexOf(layer));
    // Two steps let the wheels notice the new layer, yet are short enough that the car hardly
    // drops and can find the ground again.
    RunSteps(2);
  };
  RunSteps(2);
  ASSERT_TRUE(wheels[0]->IsGrounded());

  putOn("Garage");
  EXPECT_FALSE(wheels[0]->IsGrounded());
  putOn("VehicleOther");
  EXPECT_TRUE(wheels[0]->IsGrounded());
}

TEST_F(PhysicsTest, AWheelWithoutABodyHangsAtItsNode) {
  const Thing wheel = Add("Wheel", "Garage", {1, 2, 3}, R"("WheelCollider": {})");
  RunSteps(3);
  EXPECT_EQ(wheel.node->GetComponent<WheelCollider>()->WorldPose().position, Vec3(1, 2, 3));
}

TEST_F(PhysicsTest, AWheelSeenFromItsParentIsWhereItIsInTheWorld) {
  AddGround();
  const Thing car = AddWheeledCar({0, 1.5f, 0});
  car.node->SetEulerAngles({3, 20, -2});
  // A model below the body that is turned, moved and scaled, as a car's model may be.
  const Ref<Node> model = Node::Create("Model", car.node);
  model->SetLocalPosition({0.2f, 0.1f, -0.3f});
  model->SetLocalEulerAngles({0, 10, 0});
  model->SetLocalScale(Vec3(1.5f));
  const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
  for (const auto& wheel : wheels) wheel->GetNode().SetParent(model);
  wheels[0]->SetSteerAngle(25);
  Drive(car, {1, 0, 4});

  float lowest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // 0.013 s is no fraction of the 0.02 s step, so frames fall at changing moments between steps.
    _harness.RunFrames(1, 0.013f);
    for (const auto& wheel : wheels) {
      const Pose world = wheel->WorldPose();
      const Pose local = wheel->LocalPose();
      EXPECT_LT(glm::distance(model->ToWorld(local.position), world.position), 1e-4f);
      EXPECT_LT(Angle(model->Rotation() * local.rotation * kUp, world.rotation * kUp), 0.01f);
      // Two axes are compared because one alone would miss a turn about itself.
      EXPECT_LT(Angle(model->Rotation() * local.rotation * kRight, world.rotation * kRight), 0.01f);
      lowest = std::min(lowest, glm::dot(world.position - wheel->GetNode().Position(), kUp));
    }
  }
  // The wheels hung down their travel in the fall, so the lift was compared too.
  EXPECT_LT(lowest, -0.1f);
}

TEST_F(PhysicsTest, AWheelShowsItselfOnItsVisualInEveryFrameUntilEitherGoes) {
  AddGround();
  const Thing car = AddWheeledCar({0, 1.5f, 0});
  const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
  // One beside the hub, as models have it, and one at the top of the scene.
  const Ref<Node> beside = Node::Create("Beside", car.node);
  const Ref<Node> apart = Node::Create("Apart");
  wheels[0]->SetVisual(beside);
  wheels[1]->SetVisual(apart);
  wheels[2]->SetVisual(Node::Create("Doomed"));
  // Placed as soon as it is set, before a frame has run.
  EXPECT_EQ(beside->LocalPosition(), wheels[0]->LocalPose().position);
  wheels[0]->SetSteerAngle(25);
  Drive(car, {1, 0, 4});

  for (int frame = 0; frame < 40; ++frame) {
    _harness.RunFrames(1, 0.013f);
    // Shares its parent with the wheel, so the local poses must match exactly; the visual at the
    // top of the scene goes through world space and is allowed some rounding.
    EXPECT_EQ(beside->LocalPosition(), wheels[0]->LocalPose().position);
    EXPECT_EQ(beside->LocalRotation(), glm::normalize(wheels[0]->LocalPose().rotation));
    EXPECT_LT(glm::distance(apart->Position(), wheels[1]->WorldPose().position), 1e-4f);
  }

  // Three ways for the pair to part: the visual is destroyed, the wheel is destroyed, or the wheel
  // lets its visual go.
  DestroyNow(Scene::Find("Doomed"));
  DestroyNow(wheels[0]);
  wheels[1]->SetVisual({});
  const Vec3 left = apart->Position();
  _harness.RunFrames(10, 0.013f);
  EXPECT_EQ(apart->Position(), left);
  // The wheel has moved on, so the visual stood still because it was let go and not because the
  // car had stopped.
  EXPECT_GT(glm::distance(wheels[1]->WorldPose().position, left), 0.1f);

  // A wheel whose visual went first is forgotten all the same when it goes, and a wheel given a
  // visual again after its last one went is placed once a frame.
  DestroyNow(wheels[2]);
  const Ref<Node> lost = Node::Create("Lost");
  wheels[3]->SetVisual(lost);
  DestroyNow(lost);
  const Ref<Node> found = Node::Create("Found");
  wheels[3]->SetVisual(found);
  _harness.RunFrames(10, 0.013f);
  EXPECT_LT(glm::distance(found->Position(), wheels[3]->WorldPose().position), 1e-4f);
  DestroyNow(found);
  DestroyNow(car.node);
  // The visual went before its wheel and the car took the remaining wheels with it; these frames
  // run with the leftovers.
  _harness.RunFrames(10, 0.013f);
}

// A body keeps its wheels by plain pointer, so this is as much for the sanitizers as for its
// checks: nothing reads a wheel that has gone.
TEST_F(PhysicsTest, ABodyStepsOnlyTheWheelsThatAreStillItsOwnWhateverLeftItBetweenSteps) {
  AddGround();
  const Thing car = AddWheeledCar({0, 0.05f, 0});
  const Thing other = AddWheeledCar({10, 0.05f, 0});
  RunSteps(2);
  const auto wheels = car.node->GetComponentsInChildren<WheelCollider>();
  const auto others = other.node->GetComponentsInChildren<WheelCollider>();
  ASSERT_TRUE(wheels[3]->IsGrounded());

  // Each gone from memory between two steps: one moved under the other body, one disabled and one
  // put on another layer. Then the body is switched off and on.
  const auto goneBeforeTheStep = [&](const std::function<void(WheelCollider&)>& change, int index) {
    change(*wheels[index]);
    DestroyNow(wheels[index]);
    // This frame adds only a twentieth of a fixed step, so the engine handles the loss before the
    // steps that follow.
    _harness.RunFrames(1, 0.001f);
    RunSteps(2);
  };
  goneBeforeTheStep([&](WheelCollider& wheel) { wheel.GetNode().SetParent(other.node); }, 0);
  goneBeforeTheStep([](WheelCollider& wheel) { wheel.SetEnabled(false); }, 1);
  goneBeforeTheStep(
      [](WheelCollider& wheel) { wheel.GetNode().SetLayer(LayerTable::Get().IndexOf("Garage")); },
      2);
  // On its return the body has to gather its wheels afresh, and only the last of the four is left
  // to find.
  car.body->SetEnabled(false);
  car.body->SetEnabled(true);
  RunSteps(1);
  EXPECT_TRUE(wheels[3]->IsGrounded());

  // The other body goes before its wheels, and a ray is cast between.
  DestroyNow(other.body);
  _harness.RunFrames(1, 0.001f);
  DestroyNow(others[0]);
  _harness.RunFrames(1, 0.001f);
  ASSERT_TRUE(Physics::Raycast({{0, 10, 0}, -kUp}, 20));
  DestroyNow(others[1]);
  RunSteps(3);

  EXPECT_TRUE(wheels[3]->IsGrounded());
  // Still there, but without a body to carry it, so it no longer counts as grounded.
  EXPECT_FALSE(others[2]->IsGrounded());
  DestroyNow(car.node);
  DestroyNow(other.node);
  RunSteps(1);
}

TEST_F(PhysicsTest, FramesSeeEvenMotionAndStepsTheTruePose) {
  const Thing car = AddCar("Car", {});
  int steps = 0;
  car.probe->onStep = [&] {
    // Inside a step the node must read the body's true position: 30 m/s for 0.02 s makes 0.6 m a
    // step, with no blending.
    EXPECT_NEAR(car.node->Position().z, 0.6f * steps++, 1e-3f);
    car.node->SetEulerAngles({0, steps * 1.2f, 0});
    car.body->SetVelocity({0, 0, 30});
  };
  // Leaves the start behind, so that the frames measured next lie between two moving poses.
  _harness.RunFrames(5);

  for (int frame = 0; frame < 20; ++frame) {
    const float z = car.node->Position().z;
    const float yaw = car.node->EulerAngles().y;
    _harness.RunFrames();
    // A frame of 1/60 s shows 30 / 60 = 0.5 m, and 1.2 degrees a step makes 60 a second, so 1 a
    // frame, though some frames run one step and others none.
    EXPECT_NEAR(car.node->Position().z - z, 0.5f, 1e-3f);
    EXPECT_NEAR(car.node->EulerAngles().y - yaw, 1, 0.01f);
  }
}

TEST_F(PhysicsTest, ATeleportSnapsAndLeavesTheVelocityAlone) {
  const Thing car = AddCar("Car", {});
  car.body->SetVelocity({0, 0, 1});
  _harness.RunFrames(4);

  car.node->SetPosition({100, 0, 0});
  _harness.RunFrames();
  // One frame later it is at the target, not somewhere on a blend between the old place and the
  // new one.
  EXPECT_NEAR(car.node->Position().x, 100, 1e-3f);
  EXPECT_EQ(car.body->Velocity(), Vec3(0, 0, 1));

  car.body->SetKinematic(true);
  // Neither this velocity nor the jump back from x 100 may carry over once the body is dynamic
  // again.
  car.body->SetVelocity({5, 0, 0});
  car.node->SetPosition({});
  RunSteps(2);
  car.body->SetKinematic(false);
  RunSteps(2);
  EXPECT_LT(glm::length(car.node->Position()), 1e-4f);
}

TEST_F(PhysicsTest, PushesLastOneStepAndWaitForTheBodyToTurnDynamic) {
  const Thing car = AddCar("Car", {});
  car.body->SetKinematic(true);
  car.body->SetAngularDamping(0);
  // The centre is 2 m from the blast, so a quarter of the radius is used up and 75 of the 100
  // remain: 75 * 0.02 = 1.5 m/s.
  car.body->AddExplosionAcceleration(100, {-2, 0, 0}, 8);
  car.body->AddAngularAcceleration({0, 50, 0});
  // 100000 / 2000 * 0.02 = 1 m/s along z. The pushes are made while the body is kinematic and take
  // effect once it is dynamic.
  car.body->AddForceAtPoint({0, 0, 100000}, {});
  car.body->SetKinematic(false);

  RunSteps(5);
  // After five steps the speeds are still those of a single step's push, so the pushes were not
  // applied again.
  EXPECT_LT(glm::distance(car.body->Velocity(), Vec3(1.5f, 0, 1)), 1e-3f);
  EXPECT_NEAR(car.body->AngularVelocity().y, 1, 1e-3f);

  car.body->SetLinearDamping(4);
  car.body->SetRotationFrozen(true);
  RunSteps(1);
  // Damping of 4 takes 4 * 0.02 of the speed in a step: 1 becomes 0.92.
  EXPECT_NEAR(car.body->Velocity().z, 0.92f, 1e-3f);
  EXPECT_EQ(car.body->AngularVelocity(), Vec3());
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportGoes) {
  const Thing ground = AddGround();
  const Thing box = AddCar("Box", {0, 0.5f, 0});
  box.body->SetUsesGravity(true);
  ASSERT_TRUE(_harness.RunUntil([&] { return Time::Now() > 1 && box.body->IsSleeping(); }));

  ground.node->GetComponent<Collider>()->SetEnabled(false);
  // A free fall of one second covers about 4.9 m; a box left asleep would stay at 0.5.
  _harness.RunSeconds(1);

  EXPECT_LT(box.node->Position().y, -3);
}

TEST_F(PhysicsTest, ABodyTakesTheShapeOfItsCurrentModel) {
  const Thing car = Add("Car", "Default", {}, R"("RigidBody": {"isKinematic": true})");
  // The top of whatever stands at the origin. No step is run in between, so rays must see changes
  // to the shape at once.
  const auto height = [] { return Physics::Raycast({{0, 10, 0}, -kUp}, 20).value().point.y; };
  const Ref<Node> low = _harness.Spawn(R"({"components": {"BoxCollider": {}}})", car.node);
  EXPECT_NEAR(height(), 0.5f, 0.01f);

  const Ref<Node> tall =
      _harness.Spawn(R"({"scale": [1, 4, 1], "components": {"BoxCollider": {}}})");
  tall->SetParent(car.node);
  // Scaled by 4, the unit box reaches from -2 to 2 and rises above the lower one.
  EXPECT_NEAR(height(), 2, 0.01f);
  EXPECT_EQ(Physics::Raycast({{0, 10, 0}, -kUp}, 20)->collider->Body(), car.body);

  DestroyNow(tall);
  EXPECT_NEAR(height(), 0.5f, 0.01f);
}

TEST_F(PhysicsTest, AMeshIsAHullOnABodyAndTrianglesAsScenery) {
  const std::string cube = R"("MeshCollider": {"mesh": "Models/Props/cube"})";
  Add("Ground", "Bridge", {0, -1, 0}, cube).node->SetLocalScale({50, 2, 50});
  const Thing crate = Add("Crate", "Obstacles", {1, 3, 2}, cube + R"(, "RigidBody": {})");

  _harness.RunSeconds(3);

  EXPECT_THAT(crate.probe->heard, ElementsAre("hit Ground"));
  EXPECT_NEAR(crate.node->Position().y, 0.5f, 0.05f);
  // The ray starts inside the ground and still meets its top, 1 m up, as the surface is made of
  // triangles; a solid box gives no hit from inside.
  EXPECT_NEAR(Physics::Raycast({{9, -1, 0}, kUp}, 5).value().distance, 1, 1e-3f) << "not hollow";
}

TEST_F(PhysicsTest, ARayFindsTheClosestColliderOnItsLayers) {
  const Thing ground = AddGround();
  ground.node->SetEulerAngles({-10, 0, 0});
  AddZone({0, 5, 0});
  // The direction has length 2 on purpose: distances must come out in metres, not in multiples of
  // it.
  const Ray down{{0, 20, 0}, {0, -2, 0}};

  EXPECT_TRUE(Physics::Raycast(down, 30).value().isTrigger);
  // The zone's top is at height 8, 12 m below the start, so 11 falls short.
  EXPECT_FALSE(Physics::Raycast(down, 11));

  // The mask lets the ground's layer through but not the zone's, so the ray goes on to the ground
  // behind it.
  const RayHit hit = Physics::Raycast(down, 30, LayerMask{1}).value();
  EXPECT_FALSE(hit.isTrigger);
  EXPECT_NEAR(hit.distance, 20, 0.02f);
  EXPECT_LT(Angle(hit.normal, ground.node->Up()), 0.1f);
}

}  // namespace
}  // namespace vantor
