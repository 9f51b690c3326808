/*
 * Runs coroutines under a simulated engine and checks when they resume, what ends them and where
 * their exceptions go. The helper tasks append marks to one shared trace, so its text shows which
 * waits ended and in what order. Tests start tasks through the scope, then move time on with the
 * harness.
 */
#include <gmock/gmock.h>

#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tasks : public testing::Test {
 protected:
  Task<> Note(char mark, Wait wait) {
    co_await wait;
    trace += mark;
  }

  Task<> Do(std::function<void()> action) {
    co_await NextFrame();
    action();
    trace += 'a';
    co_await NextFrame();
    trace += 'b';
  }

  EngineHarness engine;
  std::string trace;
  // Declared last, so it is destroyed first, while the trace and the engine its tasks use still
  // exist.
  TaskScope scope;
};

TEST_F(Tasks, WaitsResumeInTheOrderTheyBeganAndNeverInTheirOwnFrame) {
  scope.Run(Note('e', EndOfFrame()));
  scope.Run(Note('1', WaitSeconds(0)));
  scope.Run(Note('2', WaitUntil([] { return true; })));
  scope.Run(Note('3', NextFrame()));
  EXPECT_EQ(trace, "");
  engine.RunFrames();
  EXPECT_EQ(trace, "123e");
}

TEST_F(Tasks, OnlyTheScaledClockFollowsTheTimeScale) {
  Time::SetScale(0.5f);
  scope.Run(Note('s', WaitSeconds(1)));
  scope.Run(Note('u', WaitSeconds(1, Clock::Unscaled)));
  engine.RunFrames(59);
  // A frame is a sixtieth of a second: the unscaled second ends at frame 60, the scaled one, at
  // half speed, at frame 120.
  EXPECT_EQ(trace, "");
  engine.RunFrames(1);
  EXPECT_EQ(trace, "u");
  engine.RunFrames(60);
  EXPECT_EQ(trace, "us");
}

TEST_F(Tasks, OneThatRestartsItselfRunsOnOnlyToItsNextWait) {
  // Restarting ends the running task too, but it still goes on to its next wait: 'a' is added, 'b'
  // is not.
  scope.Run(Do([this] { scope.Restart(Note('n', NextFrame())); }));
  engine.RunFrames(3);
  EXPECT_EQ(trace, "an");
  EXPECT_FALSE(scope.IsRunning());
}

TEST_F(Tasks, OneMayDestroyItsOwnerFromInsideAnAwaitedTask) {
  struct Owner {
    static Task<> Inner(std::unique_ptr<Owner>* self) {
      co_await NextFrame();
      // The pointer leads to the test's local variable, so it outlives the scope that this reset
      // destroys.
      self->reset();
    }
    Task<> Outer(std::unique_ptr<Owner>* self) {
      co_await Inner(self);
      ADD_FAILURE() << "resumed without an owner";
    }
    TaskScope tasks;
  };
  auto owner = std::make_unique<Owner>();
  owner->tasks.Run(owner->Outer(&owner));
  engine.RunFrames(2);
  EXPECT_FALSE(owner);
}

TEST_F(Tasks, AnExceptionEndsOnlyItsTaskAndIsLogged) {
  scope.Run(Do([] { throw ArgumentError("broken"); }));
  scope.Run(Note('x', NextFrame()));
  engine.RunFrames(2);
  EXPECT_EQ(trace, "x");
  EXPECT_THAT(engine.Logged().Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, ALinkedTimeOutEndsAWaitSilently) {
  CancellationSource timeOut;
  timeOut.CancelAfter(0.5f);
  const auto linked = CancellationSource::Linked({timeOut.Token()});
  const TaskHandle task = scope.Run(Note('x', WaitSeconds(1, linked.Token())));
  engine.RunSeconds(0.4f);
  EXPECT_TRUE(task.IsRunning());
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(trace, "");
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(Tasks, WhenAllRunsThemSideBySide) {
  std::vector<Task<>> tasks;
  tasks.push_back(Note('2', WaitSeconds(0.5f)));
  tasks.push_back(Note('1', WaitSeconds(0.25f)));
  const TaskHandle all = scope.Run(WhenAll(std::move(tasks)));
  engine.RunSeconds(0.4f);
  EXPECT_TRUE(all.IsRunning());
  // At 0.55 s both are over; one after the other they would need 0.75 s.
  engine.RunSeconds(0.15f);
  EXPECT_FALSE(all.IsRunning());
  EXPECT_EQ(trace, "12");
}

}  // namespace
}  // namespace vantor
