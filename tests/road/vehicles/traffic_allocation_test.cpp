#include <cstdlib>
#include <new>

#include "engine/core/small_heap.h"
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

// The small-object heap takes its chunks, and the blocks that it does not pool, in these forms.
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  ++allocations;
  const auto bytes = static_cast<size_t>(alignment);
  return std::aligned_alloc(bytes, (std::max<size_t>(size, 1) + bytes - 1) / bytes * bytes);
}

void* operator new(size_t size, std::align_val_t alignment) {
  if (void* memory = operator new(size, alignment, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

namespace vantor {
namespace {

using TrafficAllocation = VehicleRig;

TEST_F(TrafficAllocation, DrivingAllocatesNothing) {
  const Vehicle car = SendCar(Line({}, {100, 0, 0}), 12);
  SendTrain(Line({0, 0, 20}, {100, 0, 20}), 20);
  _harness.RunSeconds(0.5f);
  const size_t before = allocations;
  ASSERT_GT(before, 0u);
  // Objects made and freed again in a frame would reuse the pools' blocks without a new chunk.
  const size_t taken = SmallHeap::TakenCount();

  _harness.RunSeconds(3);

  EXPECT_EQ(allocations, before);
  EXPECT_EQ(SmallHeap::TakenCount(), taken);
  EXPECT_GT(car->NextWaypointIndex(), 6);
}

}  // namespace
}  // namespace vantor
