#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>

namespace vantor {

// A counted flag that says whether one object is still alive. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : _state(other._state) {
    if (_state) ++_state->holders;
  }
  Lifeline(Lifeline&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Lifeline() {
    if (_state) Release();
  }

  bool IsAlive() const { return _state && _state->isAlive; }

 private:
  friend class Object;

  struct State {
    int holders = 1;
    bool isAlive = true;
  };

  void Release();

  State* _state = nullptr;
};

// Base of whatever a Ref can point at or a Value can carry: nodes, components, assets, records,
// presenters. Interfaces do not derive from it; the classes that implement them do.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  // A copy is another object, so references to the original do not follow it.
  Object(const Object&) : enable_shared_from_this() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // From the small-object heap, so that a pass over many objects of a class reads memory in order.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* object, std::size_t size) noexcept;
  static void operator delete(void* object, std::size_t size, std::align_val_t alignment) noexcept;

  // The name of the object's class, unless the class has something better to say.
  virtual std::string ToString() const;

  const Lifeline& Life() const;

 protected:
  // Makes every Ref to this object read as empty ahead of the destructor.
  void Expire();

 private:
  mutable Lifeline _life;
};

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

// Shares ownership of an object that a shared_ptr already owns; throws if none does.
template <class T>
std::shared_ptr<T> Share(T* object) {
  return std::shared_ptr<T>(object->shared_from_this(), object);
}

}  // namespace vantor
