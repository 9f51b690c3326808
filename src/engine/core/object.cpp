#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace vantor {

void Lifeline::Release() {
  if (--_state->holders == 0) delete _state;
}

Object::~Object() {
  if (_life._state) _life._state->isAlive = false;
}

std::string Object::ToString() const { return TypeName(typeid(*this)); }

const Lifeline& Object::Life() const {
  if (!_life._state) _life._state = new Lifeline::State;
  return _life;
}

void Object::Expire() { Life()._state->isAlive = false; }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  const size_t qualifier = name.rfind("::", name.find('<'));
  return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

void ThrowEmptyRef() { throw NullReferenceError("The object is missing or has been destroyed"); }

}  // namespace vantor
