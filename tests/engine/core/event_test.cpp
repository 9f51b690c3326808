#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantor {
namespace {

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNext) {
  Event<> event;
  std::string calls;
  Subscription second;
  Subscription added;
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
  subscriptions += event->Add([&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
  subscriptions += event->Add([&](int depth) { calls += std::to_string(depth); });

  event->Raise(0);
  EXPECT_EQ(calls, "10");
}

TEST(Event, AHandlerMayOwnAnotherSubscriptionToTheSameEvent) {
  Event<> event;
  auto inner = std::make_shared<Subscription>(event.Add([] { FAIL(); }));
  Subscription outer = event.Add([held = std::move(inner)] {});

  outer = {};
  event.Raise();
  EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace vantor
