#include "engine/physics/bullet/bullet_heap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/small_heap.h"

namespace vantor {

namespace {

// Bullet frees a block without its size, so the block's start and size are kept just ahead of
// what it hands out.
struct BlockHeader {
  void* block;
  std::size_t size;
};

static_assert(sizeof(BlockHeader) == alignof(std::max_align_t));

// The block is aligned for the header, so what follows the header is moved on to the alignment.
void* TakeForBullet(std::size_t size, int alignment) {
  const auto aligned = std::max(static_cast<std::size_t>(alignment), sizeof(BlockHeader));
  void* block = SmallHeap::Take(size + aligned);
  const auto start = reinterpret_cast<std::uintptr_t>(block) + sizeof(BlockHeader);
  auto* memory = reinterpret_cast<std::byte*>(start + (-start & (aligned - 1)));
  new (memory - sizeof(BlockHeader)) BlockHeader{block, size + aligned};
  return memory;
}

void GiveForBullet(void* memory) {
  if (!memory) return;
  const auto& header =
      *reinterpret_cast<BlockHeader*>(static_cast<std::byte*>(memory) - sizeof(BlockHeader));
  SmallHeap::Give(header.block, header.size);
}

}  // namespace

void UseSmallHeapForBullet() {
  // Set once, on the first object made, whatever order the program's statics start in.
  [[maybe_unused]] static const bool isSet = [] {
    btAlignedAllocSetCustomAligned(TakeForBullet, GiveForBullet);
    return true;
  }();
}

}  // namespace vantor
