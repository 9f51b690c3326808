/*
 * Checks what an event guarantees when its handlers change it while it is being raised. Handlers
 * append letters to a string, which records both order and count. Two ways of ending a
 * subscription differ during a raise: after Remove or Clear the handler still runs in the current
 * raise, while destroying or overwriting the Subscription stops it at once. Outside a raise both
 * take effect immediately.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace vantor {
namespace {

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNext) {
  Event<> event;
  std::string calls;
  Subscription second;
  Subscription added;
  // The first raise gives "ab": b still runs although removed, and c waits. The second gives "ac".
  const Subscription first = event.Add([&] {
    calls += 'a';
    second.Remove();
    if (!added.IsActive()) added = event.Add([&] { calls += 'c'; });
  });
  second = event.Add([&] { calls += 'b'; });

  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, "abac");
}

TEST(Event, CallsEveryKindOfHandlerInTheOrderAddedAndForgetsOnlyThoseRemoved) {
  struct Owner {
    std::string* calls;
    void Receive(int) { *calls += 'm'; }
  };
  Event<int> event;
  std::string calls;
  Owner owner{&calls};
  const std::string large = "held";
  Subscription small = event.Add([&calls](int) { calls += 's'; });
  // The same owner and method are added twice as two separate subscriptions, so removing this one
  // leaves the other in its place in the order.
  Subscription method = event.Add(&owner, &Owner::Receive);
  Subscription held = event.Add([&calls, large](int) { calls += large[0]; });
  Subscription twice = event.Add(&owner, &Owner::Receive);
  // The count lives in the handler and goes 1, 2, 3, so raising has to call the stored handler and
  // not a fresh copy.
  Subscription counting =
      event.Add([&calls, count = 0](int) mutable { calls += static_cast<char>('0' + ++count); });

  event.Raise(0);
  method.Remove();
  calls += '/';
  event.Raise(0);
  small = {};
  held.Remove();
  calls += '/';
  event.Raise(0);
  EXPECT_EQ(calls, "smhm1/shm2/m3");
  EXPECT_TRUE(twice.IsActive());
  EXPECT_FALSE(method.IsActive());
  EXPECT_FALSE(small.IsActive());
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, AHandlerThatAddsManyToItsOwnEventStillReadsItsCaptures) {
  Event<> event;
  std::string calls;
  Subscriptions added;
  const std::string name = "a handler held on the heap";
  // Adding a hundred handlers can make the event's storage grow while one of them is running. Both
  // callers read a capture afterwards, which fails if the running handler was moved or freed. The
  // new ones wait for the next raise, so 2 + 200 are counted but only "ia" is recorded.
  const auto addMany = [&] {
    for (int i = 0; i < 100; ++i) added += event.Add([&calls] { calls += '+'; });
  };
  Subscriptions subscriptions;
  subscriptions += event.Add([&addMany, &calls, tag = 'i'] {
    addMany();
    calls += tag;
  });
  subscriptions += event.Add([&addMany, &calls, name] {
    addMany();
    calls += name[0];
  });

  event.Raise();
  EXPECT_EQ(calls, "ia");
  EXPECT_EQ(event.HandlerCount(), 202u);
}

TEST(Event, NeverCallsAnOwnerDestroyedDuringTheRaise) {
  struct Owner {
    std::vector<int> received;
    Subscription subscription;
    void Receive(int number) { received.push_back(number); }
  };
  Event<int> event;
  auto owner = std::make_unique<Owner>();
  int laterCalls = 0;
  Subscriptions others;
  // Destroying the owner also destroys its Subscription. The event holds a plain pointer to the
  // owner, so calling Receive after this would touch freed memory.
  others += event.Add([&](int) { owner.reset(); });
  owner->subscription = event.Add(owner.get(), &Owner::Receive);
  others += event.Add([&](int) { ++laterCalls; });

  event.Raise(1);
  EXPECT_EQ(laterCalls, 1);
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, SurvivesBeingRaisedAgainAndDestroyedByItsOwnHandler) {
  std::optional<Event<int>> event(std::in_place);
  std::string calls;
  Subscriptions subscriptions;
  // The inner raise destroys the event, yet both raises still reach the second handler: the inner
  // one writes 1, then the outer one writes 0.
  subscriptions += event->Add([&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
  subscriptions += event->Add([&](int depth) { calls += std::to_string(depth); });

  event->Raise(0);
  EXPECT_EQ(calls, "10");
}

TEST(Event, AHandlerMayOwnAnotherSubscriptionToTheSameEvent) {
  Event<> event;
  auto inner = std::make_shared<Subscription>(event.Add([] { FAIL(); }));
  // The handler becomes the sole owner of the inner subscription. Dropping outer destroys the
  // handler, which ends a second subscription while the event is still busy with the first.
  Subscription outer = event.Add([held = std::move(inner)] {});

  outer = {};
  event.Raise();
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, ReleasingRemovedHandlersMayEndTheSubscriptionOfOneThatStays) {
  Event<> event;
  std::string calls;
  auto fourth = std::make_shared<Subscription>();
  // The first handler holds the fourth one's Subscription, and is its sole owner after the reset
  // below. Releasing the first after the raise therefore ends the fourth during that clean-up, and
  // the second raise calls nobody.
  Subscription first = event.Add([&calls, held = fourth] { calls += '1'; });
  Subscription second = event.Add([&calls] { calls += '2'; });
  Subscription third = event.Add([&calls] { calls += '3'; });
  *fourth = event.Add([&] {
    calls += '4';
    first.Remove();
    second.Remove();
    third.Remove();
  });
  fourth.reset();

  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, "1234");
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, AHeldHandlerThatEndsItselfOrItsEventStillReadsItsCaptures) {
  std::optional<Event<>> event(std::in_place);
  std::string calls;
  Subscription self;
  Subscriptions others;
  self = event->Add([&, name = std::string("ended")] {
    // The handler ends its own subscription and then reads name, so its captures have to live
    // until it returns.
    self = {};
    calls += name;
  });
  others += event->Add([&, name = std::string(" gone")] {
    // The event is gone from here on, but the raise under way still calls the last handler.
    event.reset();
    calls += name;
  });
  others += event->Add([&calls] { calls += " after"; });

  event->Raise();
  EXPECT_EQ(calls, "ended gone after");
}

TEST(Event, ClearingDuringARaiseEndsNothingOfItButADestroyedSubscription) {
  Event<> event;
  std::string calls;
  Subscription last;
  Subscriptions subscriptions;
  subscriptions += event.Add([&] {
    event.Clear();
    calls += 'a';
  });
  subscriptions += event.Add([&] {
    calls += 'b';
    // Clear lets the current raise go on, so b and d still run; c is skipped because its
    // Subscription is destroyed here.
    last = {};
  });
  last = event.Add([&calls] { calls += 'c'; });
  subscriptions += event.Add([&calls] { calls += 'd'; });

  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, "abd");
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, SubscriptionsFollowAMovedEventAndOutliveOneThatIsGone) {
  std::string calls;
  auto event = std::make_unique<Event<>>();
  Subscription moved = event->Add([&calls] { calls += 'm'; });
  Subscription detached = event->Add([&calls] { calls += 'd'; });
  // Detaching gives up control but keeps the handler: the subscription reads as inactive, while d
  // is called in both raises.
  detached.Detach();
  Subscription kept = std::move(moved);
  Subscription ended = event->Add([&calls] { calls += 'e'; });
  ended.Remove();
  ended.Remove();

  // Subscriptions have to point at the new event after the move, or ending kept below would not
  // reach it.
  Event<> other = std::move(*event);
  event.reset();
  other.Raise();
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(moved.IsActive());
  EXPECT_FALSE(detached.IsActive());
  kept = {};
  other.Raise();
  EXPECT_EQ(calls, "mdd");

  std::optional<Event<>> gone(std::in_place);
  Subscription outliving = gone->Add([&calls] { calls += 'x'; });
  gone.reset();
  EXPECT_FALSE(outliving.IsActive());
  outliving.Remove();
  outliving = {};
}

TEST(Event, AThrowingHandlerStopsOnlyItsRaise) {
  Event<int> event;
  std::string calls;
  Subscription thrower = event.Add([](int) { throw std::runtime_error("thrown"); });
  Subscription after = event.Add([&calls](int) { calls += 'a'; });

  // The exception reaches the caller and skips the later handler. The event must not stay marked
  // as being raised, or the removal that follows would be put off.
  EXPECT_THROW(event.Raise(0), std::runtime_error);
  thrower = {};
  EXPECT_EQ(event.HandlerCount(), 1u);
  event.Raise(0);
  EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace vantor
