/*
 * Joins calls bound in content and handlers added in code into one event. Raise first runs the
 * bound calls with a single Value made by ToArgument, then passes the full argument list to the
 * handlers. Only the bound calls are read, stored and described; handlers have to be added again
 * by code.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"

namespace vantor {

// Declarations are enough here, because the aliases below only name these types and instantiate
// nothing.
class Clamper;
class Collider;
class Collider2D;
class IDamageProcessor;
struct Contact;
struct Contact2D;

// An event that content can bind calls to, as a list of {"target", "operation", "argument"}. The
// bound calls run before the handlers added in code.
template <class... Args>
class AuthoredEvent {
 public:
  template <class... Handler>
  Subscription Add(Handler&&... handler) {
    return _handlers.Add(std::forward<Handler>(handler)...);
  }

  void Raise(Args... args) const {
    // The argument is converted only when a bound call needs it.
    if (!_calls.empty()) InvokeAll(_calls, ToArgument(args...));
    _handlers.Raise(args...);
  }

  void ReadContent(const Source& source) { ReadField(source, _calls); }
  Value StoreContent() const { return StoreField(_calls); }
  // For copying, which points the calls at the copied nodes.
  void Describe(Fields& fields) { fields("calls", _calls); }

 private:
  static Value ToArgument() { return {}; }

  // Bound calls take one argument, so the rest are dropped: an OnStringFloatEvent raised with "hp"
  // and 0.5 hands them "hp", while handlers get both. The branches are chosen at compile time, so
  // a type that Value cannot be built from still compiles and is boxed.
  template <class First, class... Rest>
  static Value ToArgument(const First& first, const Rest&...) {
    if constexpr (std::is_same_v<First, ValueList>) {
      return Value::List(first);
    } else if constexpr (std::is_constructible_v<Value, const First&>) {
      return first;
    } else {
      return Value::Box(first);
    }
  }

  std::vector<BoundCall> _calls;
  Event<Args...> _handlers;
};

using OnVoidEvent = AuthoredEvent<>;
using OnParamEvent = AuthoredEvent<const ValueList&>;
using OnDamageProcessorEvent = AuthoredEvent<const Ref<IDamageProcessor>&>;
using OnBoolEvent = AuthoredEvent<bool>;
using OnFloatEvent = AuthoredEvent<float>;
using OnClamperEvent = AuthoredEvent<const std::shared_ptr<Clamper>&>;
using OnTriggerProcessEvent = AuthoredEvent<const Ref<Collider>&>;
using OnTriggerProcess2DEvent = AuthoredEvent<const Ref<Collider2D>&>;
using OnCollisionProcessEvent = AuthoredEvent<const Contact&>;
using OnCollisionProcess2DEvent = AuthoredEvent<const Contact2D&>;
using OnStringFloatEvent = AuthoredEvent<const std::string&, float>;

}  // namespace vantor
