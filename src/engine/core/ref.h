#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace vantor {

[[noreturn]] void ThrowEmptyRef();

// A non-owning pointer that reads as empty once its target is destroyed and throws
// NullReferenceError when dereferenced empty. T is an Object or an interface of one, and may be
// only forward-declared where the Ref is merely stored or passed on.
template <class T>
class Ref {
 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      _life = static_cast<const Object*>(target)->Life();
    } else {
      _life = dynamic_cast<const Object&>(*target).Life();
    }
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }

  T* operator->() const {
    if (!_life.IsAlive()) ThrowEmptyRef();
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // All empty references are equal, whatever they once pointed at.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* _target = nullptr;
  Lifeline _life;
};

}  // namespace vantor
