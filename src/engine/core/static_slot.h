#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace vantor {

// Static state that belongs to one game, which must neither outlive it nor meet another. Each
// enters itself in one list for the life of the process, so that whoever builds a game can empty
// them all when it ends and make sure that they are empty when it starts.
class StaticState {
 public:
  StaticState();
  StaticState(const StaticState&) = delete;
  StaticState& operator=(const StaticState&) = delete;

  virtual bool IsEmpty() const = 0;
  virtual void Clear() = 0;
  // What the state is, for a message.
  virtual std::string Description() const;

  static void ClearAll();
  // The descriptions of those that are not empty.
  static std::vector<std::string> Filled();

 protected:
  // Statics end with the process, when nobody reads the list any more.
  ~StaticState() = default;
};

// A static Ref that a game fills, such as a window's way to a service.
template <class T>
class StaticSlot final : public Ref<T>, public StaticState {
 public:
  StaticSlot() = default;
  StaticSlot& operator=(const Ref<T>& target) {
    Ref<T>::operator=(target);
    return *this;
  }

  bool IsEmpty() const override { return !*this; }
  void Clear() override { Ref<T>::operator=(nullptr); }
};

}  // namespace vantor
