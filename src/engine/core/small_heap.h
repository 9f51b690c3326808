#pragma once

#include <cstddef>

namespace vantor {

// Blocks of one size come from a pool of their own, the standard library's, so that objects that
// are made together and read together in a pass, such as the parts of a crowd of cars, lie side by
// side instead of scattered among short-lived blocks. The memory stays with the program. Under
// the address sanitizer every block comes from the plain heap, so that a use after free is caught.
//
// Timed with bench_game traffic in interleaved rounds on a shared machine, a step of 400 road
// cars takes 1.34 times as long with every block from the plain heap (median of the rounds' own
// ratios; slower in 15 of 15), and 1.20 times in a later set under other load (slower in 20 of
// 20); the same at 40 cars (1.00, slower in 5 of 15; 0.99, slower in 1 of 15). These pools
// also take 0.87 times as long as the hand-made ones before them, which locked a mutex for every
// block (faster in 25 of 30 rounds).
class SmallHeap {
 public:
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kIsPooled = false;
#elif defined(__has_feature)
  static constexpr bool kIsPooled = !__has_feature(address_sanitizer);
#else
  static constexpr bool kIsPooled = true;
#endif

  // The largest block and the strictest alignment that are pooled; others come from the plain heap.
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kMostAligned = 64;

  static void* Take(std::size_t size, std::size_t alignment = alignof(std::max_align_t));
  // `size` and `alignment` are the ones that the block was taken with.
  static void Give(void* block, std::size_t size,
                   std::size_t alignment = alignof(std::max_align_t)) noexcept;

  // The pools alone, whatever kIsPooled says, for sizes up to kLargest and alignments up to
  // kMostAligned. Take and Give use them when pooled; under the sanitizers only the tests do.
  static void* TakePooled(std::size_t size, std::size_t alignment);
  static void GivePooled(void* block, std::size_t size, std::size_t alignment) noexcept;

  // How many blocks have been taken so far, pooled or not: a test can show that a path makes none.
  static std::size_t TakenCount();
};

}  // namespace vantor
