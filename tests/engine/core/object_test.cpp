#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace vantor {
namespace {

// Objects with a Ref each.
struct Crowd {
  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Ref<Object>> refs;

  explicit Crowd(int count) {
    for (int i = 0; i < count; ++i) {
      objects.push_back(std::make_unique<Object>());
      refs.emplace_back(objects.back().get());
    }
  }

  // Every Ref reads as alive exactly while its own object is.
  void ExpectEachRefFollowsOnlyItsObject() const {
    for (size_t i = 0; i < objects.size(); ++i) {
      ASSERT_EQ(bool(refs[i]), objects[i] != nullptr) << i;
      if (objects[i]) {
        EXPECT_EQ(refs[i].Get(), objects[i].get()) << i;
      } else {
        EXPECT_THROW(*refs[i], NullReferenceError) << i;
      }
    }
  }
};

// More objects than one block of lifeline states holds.
constexpr int kCount = 2500;

TEST(Lifeline, ObjectsEndingInAnyOrderLeaveEveryOtherRefAlive) {
  enum class Order { Forward, Backward, Shuffled };
  for (const Order order : {Order::Forward, Order::Backward, Order::Shuffled}) {
    SCOPED_TRACE(int(order));
    Crowd crowd(kCount);
    std::vector<int> ending(kCount);
    for (int i = 0; i < kCount; ++i) ending[i] = order == Order::Backward ? kCount - 1 - i : i;
    if (order == Order::Shuffled) {
      Random random(7);
      for (int i = kCount - 1; i > 0; --i) std::swap(ending[i], ending[random.Range(0, i + 1)]);
    }

    for (int step = 0; step < kCount; ++step) {
      crowd.objects[ending[step]].reset();
      if (step % 500 == 0) crowd.ExpectEachRefFollowsOnlyItsObject();
    }
    crowd.ExpectEachRefFollowsOnlyItsObject();
  }
}

TEST(Lifeline, AStateIsReusedOnlyOnceEveryRefToItsObjectIsGone) {
  Crowd first(kCount);
  // Every other object ends while its Ref, and a copy of it, stays.
  std::vector<Ref<Object>> copies;
  for (int i = 0; i < kCount; i += 2) {
    first.objects[i].reset();
    copies.push_back(first.refs[i]);
  }
  // The rest end with every holder gone, so their states are free to be taken again.
  for (int i = 1; i < kCount; i += 2) {
    first.objects[i].reset();
    first.refs[i] = nullptr;
  }

  Crowd second(kCount);
  first.ExpectEachRefFollowsOnlyItsObject();
  for (const auto& copy : copies) EXPECT_FALSE(copy);
  second.ExpectEachRefFollowsOnlyItsObject();

  for (int i = 0; i < kCount; i += 3) second.objects[i].reset();
  second.ExpectEachRefFollowsOnlyItsObject();
  for (const auto& copy : copies) EXPECT_FALSE(copy);
}

TEST(Lifeline, ACopyOfAnObjectHasItsOwnLife) {
  auto original = std::make_unique<Object>();
  const Ref<Object> toOriginal = original.get();
  auto copy = std::make_unique<Object>(*original);
  const Ref<Object> toCopy = copy.get();
  Object assigned;
  const Ref<Object> toAssigned = &assigned;
  assigned = *original;

  original.reset();
  EXPECT_FALSE(toOriginal);
  EXPECT_EQ(toCopy.Get(), copy.get());
  EXPECT_EQ(toAssigned.Get(), &assigned);

  copy.reset();
  EXPECT_FALSE(toCopy);
  EXPECT_EQ(toAssigned.Get(), &assigned);
}

// Ends after every test, with the program, holding the state of an object long gone.
Ref<Object> heldToTheEnd;

TEST(Lifeline, ARefInStaticStorageOutlivesItsObject) {
  auto object = std::make_unique<Object>();
  heldToTheEnd = object.get();
  object.reset();
  const Crowd after(100);
  EXPECT_FALSE(heldToTheEnd);
  after.ExpectEachRefFollowsOnlyItsObject();
}

}  // namespace
}  // namespace vantor
