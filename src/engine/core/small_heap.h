#pragma once

#include <cstddef>

namespace vantor {

// Blocks of one size come from chunks of their own, and a freed block goes to the next block of
// the same size. So objects that are made together and read together in a pass, such as the parts
// of a crowd of cars, lie side by side instead of scattered among short-lived blocks. The memory
// stays with the program. Under the address sanitizer every block comes from the plain heap, so
// that a use after free is still caught.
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

  // How many blocks have been taken so far, pooled or not: a test can show that a path makes none.
  static std::size_t TakenCount();
};

}  // namespace vantor
