#include "engine/core/small_heap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <utility>

namespace vantor {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kChunkBytes = 64 * 1024;

std::atomic<std::size_t> taken = 0;

class Pools {
 public:
  // Never destroyed, since blocks in static storage may be given back after it would be.
  static Pools& Get() {
    static Pools& pools = *new Pools;
    return pools;
  }

  void* Take(std::size_t sizeClass) {
    std::scoped_lock lock(_mutex);
    if (Free*& free = _free[sizeClass]) return std::exchange(free, free->next);
    Chunk& chunk = _chunks[sizeClass];
    const std::size_t bytes = sizeClass * kGrain;
    if (static_cast<std::size_t>(chunk.end - chunk.next) < bytes) {
      chunk.next = static_cast<std::byte*>(
          ::operator new(kChunkBytes, std::align_val_t{SmallHeap::kMostAligned}));
      chunk.end = chunk.next + kChunkBytes;
    }
    return std::exchange(chunk.next, chunk.next + bytes);
  }

  void Give(void* block, std::size_t sizeClass) {
    std::scoped_lock lock(_mutex);
    _free[sizeClass] = new (block) Free{_free[sizeClass]};
  }

 private:
  static constexpr std::size_t kClasses = SmallHeap::kLargest / kGrain + 1;

  struct Free {
    Free* next;
  };
  struct Chunk {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
  };

  std::mutex _mutex;
  std::array<Free*, kClasses> _free{};
  std::array<Chunk, kClasses> _chunks{};
};

// A chunk starts on a multiple of kMostAligned and its blocks are all as long as their class, so a
// class whose length is a multiple of an alignment holds only blocks with that alignment.
std::size_t SizeClass(std::size_t size, std::size_t alignment) {
  const std::size_t grain = std::max(kGrain, alignment);
  return (std::max<std::size_t>(size, 1) + grain - 1) / grain * grain / kGrain;
}

bool IsPooled(std::size_t size, std::size_t alignment) {
  return SmallHeap::kIsPooled && size <= SmallHeap::kLargest &&
         alignment <= SmallHeap::kMostAligned;
}

}  // namespace

void* SmallHeap::Take(std::size_t size, std::size_t alignment) {
  taken.fetch_add(1, std::memory_order_relaxed);
  if (!IsPooled(size, alignment)) return ::operator new(size, std::align_val_t{alignment});
  return Pools::Get().Take(SizeClass(size, alignment));
}

void SmallHeap::Give(void* block, std::size_t size, std::size_t alignment) noexcept {
  if (!block) return;
  if (!IsPooled(size, alignment)) return ::operator delete(block, std::align_val_t{alignment});
  Pools::Get().Give(block, SizeClass(size, alignment));
}

std::size_t SmallHeap::TakenCount() { return taken.load(std::memory_order_relaxed); }

}  // namespace vantor
