#pragma once

#include "engine/core/ref.h"
#include "foundations/statics/static_type.h"

namespace vantor {

// An object that enters itself in the singleton registry.
class IStatic {
 public:
  virtual ~IStatic() = default;

  virtual bool IsEmpty() const = 0;
  virtual vantor::StaticType StaticType() const = 0;
  virtual void SaveInstance() = 0;
  virtual void DeleteInstance() = 0;
};

// The registry of the framework's singletons, one to a slot.
class StaticContainer {
 public:
  // An empty object clears the slot.
  static void Set(StaticType type, const Ref<IStatic>& object);
  static Ref<IStatic> Get(StaticType type);

  // Warns from a slot's second look-up on: callers are meant to keep what they get.
  template <class T>
  static Ref<T> Get(StaticType type) {
    const Ref<IStatic> object = Get(type);
    const Ref<T> typed = object.As<T>();
    ReportLookUp(type, object && !typed);
    return typed;
  }

 private:
  static void ReportLookUp(StaticType type, bool isOfAnotherClass);
};

namespace ExtensionsBase {

template <class T>
Ref<T> Instance(StaticType staticType) {
  return StaticContainer::Get<T>(staticType);
}

inline Ref<IStatic> Instance(StaticType staticType) { return StaticContainer::Get(staticType); }
bool Exists(StaticType staticType);

}  // namespace ExtensionsBase

}  // namespace vantor
