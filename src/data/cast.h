#pragma once

#include <memory>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace vantor {

// Null stays null; an object of another class throws InvalidCastError.
template <class T, class From>
std::shared_ptr<T> CastOrThrow(const std::shared_ptr<From>& object) {
  auto result = std::dynamic_pointer_cast<T>(object);
  if (object && !result) throw InvalidCastError("The object is not a " + TypeName<T>());
  return result;
}

}  // namespace vantor
