#include "engine/core/small_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace vantor {
namespace {

bool IsAligned(const void* block, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

TEST(SmallHeapTest, EveryBlockHasItsSizeAndAlignment) {
  for (const std::size_t alignment : {8, 16, 32, 64, 128}) {
    for (const std::size_t size : {0, 1, 24, 48, 100, 320, 1000, 1024, 1025, 5000}) {
      std::vector<void*> blocks;
      for (int i = 0; i < 3; ++i) {
        void* block = SmallHeap::Take(size, alignment);
        EXPECT_TRUE(IsAligned(block, alignment)) << size << " at " << alignment;
        std::memset(block, 0xab, size);
        blocks.push_back(block);
      }
      // Blocks taken one after another do not overlap.
      for (int i = 1; i < 3 && size > 0; ++i) {
        const auto distance = reinterpret_cast<std::intptr_t>(blocks[i]) -
                              reinterpret_cast<std::intptr_t>(blocks[i - 1]);
        EXPECT_GE(std::abs(distance), static_cast<std::intptr_t>(size)) << size;
      }
      // Last first, so that the free list holds them in order for whatever comes next.
      while (!blocks.empty()) {
        SmallHeap::Give(blocks.back(), size, alignment);
        blocks.pop_back();
      }
    }
  }
}

// Under the address sanitizer the plain heap holds a freed block back, so that a use after free
// is caught rather than read as the next block's data.
TEST(SmallHeapTest, BlocksOfOneSizeLieSideBySideAndAFreedOneIsTakenNextWhenPooled) {
  void* first = SmallHeap::Take(1000);
  void* second = SmallHeap::Take(1000);
  void* third = SmallHeap::Take(1000);
  if (SmallHeap::kIsPooled) {
    EXPECT_EQ(static_cast<std::byte*>(second) - static_cast<std::byte*>(first), 1008);
    EXPECT_EQ(static_cast<std::byte*>(third) - static_cast<std::byte*>(second), 1008);
  }

  SmallHeap::Give(second, 1000);
  void* next = SmallHeap::Take(995);
  if (SmallHeap::kIsPooled) {
    EXPECT_EQ(next, second);
  } else {
    EXPECT_NE(next, second);
  }
  SmallHeap::Give(third, 1000);
  SmallHeap::Give(next, 995);
  SmallHeap::Give(first, 1000);
}

struct alignas(64) Aligned : Object {
  char payload[900];
};

TEST(SmallHeapTest, ObjectsOfOneClassAreMadeSideBySideWithTheirAlignment) {
  std::vector<std::unique_ptr<Aligned>> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(std::make_unique<Aligned>());
  for (const auto& object : objects) EXPECT_TRUE(IsAligned(object.get(), 64));
  if (!SmallHeap::kIsPooled) return;
  for (size_t i = 1; i < objects.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::byte*>(objects[i].get()) -
                  reinterpret_cast<std::byte*>(objects[i - 1].get()),
              static_cast<std::ptrdiff_t>(sizeof(Aligned)));
  }
  while (!objects.empty()) objects.pop_back();
}

}  // namespace
}  // namespace vantor
