#include <cstdlib>
#include <new>

#include "support/road/vehicle_rig.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// These replace the allocator of this whole test program.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace vantor {
namespace {

using TrafficAllocation = VehicleRig;

TEST_F(TrafficAllocation, DrivingAllocatesNothing) {
  const Vehicle car = SendCar(Line({}, {100, 0, 0}), 12);
  SendTrain(Line({0, 0, 20}, {100, 0, 20}), 20);
  _harness.RunSeconds(0.5f);
  const size_t before = allocations;
  ASSERT_GT(before, 0u);

  _harness.RunSeconds(3);

  EXPECT_EQ(allocations, before);
  EXPECT_GT(car->NextWaypointIndex(), 6);
}

}  // namespace
}  // namespace vantor
