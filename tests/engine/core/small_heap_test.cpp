#include "engine/core/small_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <thread>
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

// Every size and alignment that the pools serve, under the sanitizers too: a pool lays its blocks
// end to end, so a length that is no multiple of the alignment puts every other block off it.
TEST(SmallHeapTest, EveryPooledBlockOfEverySizeIsAlignedAndApartFromTheOthers) {
  constexpr int kBlocks = 4;
  for (std::size_t alignment = 1; alignment <= SmallHeap::kMostAligned; alignment *= 2) {
    for (std::size_t size = 0; size <= SmallHeap::kLargest; ++size) {
      std::byte* blocks[kBlocks];
      for (int i = 0; i < kBlocks; ++i) {
        blocks[i] = static_cast<std::byte*>(SmallHeap::TakePooled(size, alignment));
        std::memset(blocks[i], i, size);
      }
      for (int i = 0; i < kBlocks; ++i) {
        ASSERT_TRUE(IsAligned(blocks[i], alignment)) << size << " at " << alignment;
        ASSERT_EQ(std::count(blocks[i], blocks[i] + size, std::byte(i)), size) << size;
      }
      for (int i = kBlocks - 1; i >= 0; --i) SmallHeap::GivePooled(blocks[i], size, alignment);
    }
  }
}

// Each thread fills its blocks with its own byte, so that a block handed to two threads at once
// shows. Those still held when a thread ends are given back by another.
TEST(SmallHeapTest, ThreadsTakeAndGiveBlocksAtOnceAndGiveBackTheBlocksOfEndedThreads) {
  struct Held {
    std::byte* block;
    std::size_t size;
    std::byte fill;
  };
  const auto isIntact = [](const Held& held) {
    return std::all_of(held.block, held.block + held.size,
                       [&](std::byte b) { return b == held.fill; });
  };
  constexpr int kThreads = 4;
  std::vector<std::vector<Held>> left(kThreads);
  std::atomic<int> spoilt = 0;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        std::vector<Held> held;
        for (int i = 0; i < 5000; ++i) {
          const std::size_t size = 1 + (i * 37 + t * 101) % SmallHeap::kLargest;
          const Held taken{static_cast<std::byte*>(SmallHeap::TakePooled(size, 16)), size,
                           std::byte(t + 1)};
          std::memset(taken.block, t + 1, size);
          held.push_back(taken);
          if (held.size() < 64) continue;
          // Every other one back, so that the pools' free blocks lie among those in use.
          std::vector<Held> kept;
          for (std::size_t j = 0; j < held.size(); ++j) {
            if (j % 2 == 1) {
              kept.push_back(held[j]);
              continue;
            }
            if (!isIntact(held[j])) ++spoilt;
            SmallHeap::GivePooled(held[j].block, held[j].size, 16);
          }
          held = std::move(kept);
        }
        left[t] = std::move(held);
      });
    }
  }
  for (const auto& held : left) {
    for (const Held& h : held) {
      if (!isIntact(h)) ++spoilt;
      SmallHeap::GivePooled(h.block, h.size, 16);
    }
  }
  EXPECT_EQ(spoilt, 0);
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
