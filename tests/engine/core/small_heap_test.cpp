#include "engine/core/small_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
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

// How many of the blocks follow the one before them at the distance that most of them do, and that
// distance: where blocks of one size lie side by side, all but those that open a chunk.
std::pair<int, std::ptrdiff_t> MostCommonStep(const std::vector<std::byte*>& blocks) {
  std::map<std::ptrdiff_t, int> steps;
  for (size_t i = 1; i < blocks.size(); ++i) ++steps[blocks[i] - blocks[i - 1]];
  const auto most = std::ranges::max_element(steps, {}, &decltype(steps)::value_type::second);
  return {most->second, most->first};
}

// Under the address sanitizer the plain heap holds a freed block back, so that a use after free
// is caught rather than read as the next block's data.
TEST(SmallHeapTest, BlocksOfOneSizeLieSideBySideAndFreedOnesAreTakenAgainWhenPooled) {
  const auto takeTwenty = [] {
    std::vector<std::byte*> blocks;
    for (int i = 0; i < 20; ++i) blocks.push_back(static_cast<std::byte*>(SmallHeap::Take(1000)));
    return blocks;
  };
  const std::vector<std::byte*> first = takeTwenty();
  if (SmallHeap::kIsPooled) {
    const auto [following, step] = MostCommonStep(first);
    EXPECT_GE(following, 18);
    EXPECT_GE(step, 1000);
    EXPECT_LE(step, static_cast<std::ptrdiff_t>(SmallHeap::kLargest));
  }
  for (std::byte* block : first) SmallHeap::Give(block, 1000);

  // Taken and given back again and again, as a crowd of cars is, they come from the blocks freed.
  std::set<std::byte*> seen(first.begin(), first.end());
  for (int round = 0; round < 100; ++round) {
    const std::vector<std::byte*> again = takeTwenty();
    seen.insert(again.begin(), again.end());
    for (std::byte* block : again) SmallHeap::Give(block, 1000);
  }
  if (SmallHeap::kIsPooled) {
    EXPECT_LE(seen.size(), 100u);
  } else {
    EXPECT_GT(seen.size(), 1000u);
  }
}

struct alignas(64) Aligned : Object {
  char payload[900];
};

TEST(SmallHeapTest, ObjectsOfOneClassAreMadeSideBySideWithTheirAlignment) {
  std::vector<std::unique_ptr<Aligned>> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(std::make_unique<Aligned>());
  for (const auto& object : objects) EXPECT_TRUE(IsAligned(object.get(), 64));
  if (!SmallHeap::kIsPooled) return;
  std::vector<std::byte*> blocks;
  for (const auto& object : objects) blocks.push_back(reinterpret_cast<std::byte*>(object.get()));
  const auto [following, step] = MostCommonStep(blocks);
  EXPECT_GE(following, 18);
  EXPECT_LT(step, 2 * static_cast<std::ptrdiff_t>(sizeof(Aligned)));
  while (!objects.empty()) objects.pop_back();
}

}  // namespace
}  // namespace vantor
