#include "engine/core/small_heap.h"

#include <atomic>
#include <memory_resource>
#include <new>

namespace vantor {

namespace {

std::atomic<std::size_t> taken = 0;

// Never destroyed, since blocks in static storage may be given back after it would be.
std::pmr::memory_resource& Pools() {
  static auto& pools = *new std::pmr::synchronized_pool_resource(
      {.max_blocks_per_chunk = 0, .largest_required_pool_block = SmallHeap::kLargest});
  return pools;
}

bool IsPooled(std::size_t size, std::size_t alignment) {
  return SmallHeap::kIsPooled && size <= SmallHeap::kLargest &&
         alignment <= SmallHeap::kMostAligned;
}

// A pool lays its blocks end to end from a start aligned to their length, so only a length that is
// a multiple of the alignment keeps every block aligned: the second block of 24 bytes is not on 16,
// and Bullet's vectors fault on it.
std::size_t PoolLength(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) / alignment * alignment;
}

}  // namespace

void* SmallHeap::Take(std::size_t size, std::size_t alignment) {
  taken.fetch_add(1, std::memory_order_relaxed);
  if (!IsPooled(size, alignment)) return ::operator new(size, std::align_val_t{alignment});
  return TakePooled(size, alignment);
}

void SmallHeap::Give(void* block, std::size_t size, std::size_t alignment) noexcept {
  if (!block) return;
  if (!IsPooled(size, alignment)) return ::operator delete(block, std::align_val_t{alignment});
  GivePooled(block, size, alignment);
}

void* SmallHeap::TakePooled(std::size_t size, std::size_t alignment) {
  return Pools().allocate(PoolLength(size, alignment), alignment);
}

void SmallHeap::GivePooled(void* block, std::size_t size, std::size_t alignment) noexcept {
  Pools().deallocate(block, PoolLength(size, alignment), alignment);
}

std::size_t SmallHeap::TakenCount() { return taken.load(std::memory_order_relaxed); }

}  // namespace vantor
