#pragma once

#include <memory>
#include <utility>

namespace vantor {

// Bullet takes its blocks from the small heap. It must be told so before it makes anything, or it
// would free a block of the plain heap into the pools: every object of Bullet's is made through
// MakeBullet, which tells it first.
void UseSmallHeapForBullet();

template <class T, class... Arguments>
std::unique_ptr<T> MakeBullet(Arguments&&... arguments) {
  UseSmallHeapForBullet();
  return std::make_unique<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace vantor
