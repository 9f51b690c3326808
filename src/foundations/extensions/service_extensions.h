#pragma once

#include <iterator>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace vantor {

namespace ServiceExtensions {

// Passes a raw pointer, Ref or shared_ptr through; an empty one throws, naming its target's type.
template <class Pointer>
Pointer ThrowIfNull(Pointer pointer) {
  if (!pointer) throw ArgumentNullError(TypeName<std::remove_cvref_t<decltype(*pointer)>>());
  return pointer;
}

// Throws OutOfRangeError for an empty collection.
template <class Collection>
auto RandomElement(const Collection& collection) {
  const auto count = static_cast<int32_t>(std::ranges::distance(collection));
  if (count == 0) throw OutOfRangeError("There is no element to pick");
  return *std::next(std::begin(collection), Random::Global().Range(0, count));
}

}  // namespace ServiceExtensions

using ServiceExtensions::ThrowIfNull;

}  // namespace vantor
