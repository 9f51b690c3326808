/*
 * Supplies the storage of objects and the shared states that tell whether an object is still
 * alive. An object takes a state from the pool on the first call of Life, and its destructor or
 * Expire marks that state dead. The state goes back to the pool when its last holder lets go,
 * which may be after the object is gone.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/small_heap.h"

namespace vantor {

namespace {

// Keeps lifeline states side by side rather than scattered over the heap, since every frame
// checks thousands of them. It is never destroyed, as Refs in static storage end after it would.
template <class State>
class StatePool {
 public:
  static StatePool& Get() {
    static StatePool& pool = *new StatePool;
    return pool;
  }

  State* Take() {
    if (_free.empty()) {
      auto& chunk = _chunks.emplace_back(std::make_unique<State[]>(kChunk));
      // Pushed in reverse, so that Take hands out a new chunk in ascending order of address.
      for (size_t i = kChunk; i > 0; --i) _free.push_back(&chunk[i - 1]);
    }
    State* state = _free.back();
    _free.pop_back();
    // A returned state still carries the values of its last use, so it is constructed afresh.
    return new (state) State;
  }

  void Give(State* state) { _free.push_back(state); }

 private:
  static constexpr size_t kChunk = 1024;

  // Growing this vector moves the pointers but not the chunks, so states already handed out stay
  // where they are.
  std::vector<std::unique_ptr<State[]>> _chunks;
  std::vector<State*> _free;
};

}  // namespace

void Lifeline::Release() {
  if (--_state->holders == 0) StatePool<State>::Get().Give(_state);
}

void* Object::operator new(std::size_t size) { return SmallHeap::Take(size); }

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
  return SmallHeap::Take(size, static_cast<std::size_t>(alignment));
}

void Object::operator delete(void* object, std::size_t size) noexcept {
  SmallHeap::Give(object, size);
}

void Object::operator delete(void* object, std::size_t size, std::align_val_t alignment) noexcept {
  SmallHeap::Give(object, size, static_cast<std::size_t>(alignment));
}

Object::~Object() {
  if (_life._state) _life._state->isAlive = false;
}

std::string Object::ToString() const { return TypeName(typeid(*this)); }

const Lifeline& Object::Life() const {
  if (!_life._state) _life._state = StatePool<Lifeline::State>::Get().Take();
  return _life;
}

// Goes through Life to make sure a state exists, so that a lifeline asked for later reads as dead
// too.
void Object::Expire() { Life()._state->isAlive = false; }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first "<" skips qualifiers inside template arguments: a::Box<b::Item>
  // gives Box<b::Item>.
  const size_t qualifier = name.rfind("::", name.find('<'));
  return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

void ThrowEmptyRef() { throw NullReferenceError("The object is missing or has been destroyed"); }

}  // namespace vantor
