#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantor {

namespace detail {

struct HandlerList;

struct HandlerSlot {
  static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

  virtual ~HandlerSlot() = default;

  std::weak_ptr<HandlerList> list;
  // The number of the last raise that may still call the handler.
  uint64_t lastRaise = kNever;
};

struct HandlerList {
  void Remove(HandlerSlot& slot);
  void Sweep();

  std::vector<std::shared_ptr<HandlerSlot>> slots;
  size_t removed = 0;
  uint64_t raises = 0;
  int depth = 0;
};

// Keeps the list and its order intact for one raise, even if a handler destroys the event.
class RaiseGuard {
 public:
  explicit RaiseGuard(std::shared_ptr<HandlerList> raised);
  RaiseGuard(const RaiseGuard&) = delete;
  RaiseGuard& operator=(const RaiseGuard&) = delete;
  ~RaiseGuard();

  const std::shared_ptr<HandlerList> list;
  const uint64_t number;
};

}  // namespace detail

// One handler's place in an event. Once it is destroyed or assigned over, the handler is never
// called again, not even by a raise that is under way.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::HandlerSlot> slot) : _slot(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  bool IsActive() const;

  // Takes the handler off from the next raise on; a raise that is under way still calls it.
  void Remove();

  // Leaves the handler on for the life of the event. For handlers whose captures outlive it.
  void Detach() { _slot.reset(); }

 private:
  void End();

  std::weak_ptr<detail::HandlerSlot> _slot;
};

// The subscriptions of one owner. Declare it after everything that the handlers use.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
  void Clear() { _items.clear(); }
  bool IsEmpty() const { return _items.empty(); }

 private:
  std::vector<Subscription> _items;
};

// Calls its handlers in the order they were added. A handler added during a raise is first called
// by the next one. Raising is re-entrant and allocates nothing; a handler's exception reaches the
// raiser and skips the handlers after it.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // The handler is kept inside its slot, so that a raise reaches it without another hop.
  template <class Callable>
    requires std::is_invocable_v<Callable&, Args...>
  Subscription Add(Callable handler) {
    if (!_list) _list = std::make_shared<detail::HandlerList>();
    auto slot = std::make_shared<SlotFor<Callable>>(std::move(handler));
    slot->list = _list;
    _list->slots.push_back(slot);
    return Subscription(slot);
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Add(Owner* owner, Method method) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    if (!HasHandlers()) return;
    const detail::RaiseGuard raise(_list);
    for (size_t i = 0, count = raise.list->slots.size(); i < count; ++i) {
      auto& slot = static_cast<Slot&>(*raise.list->slots[i]);
      if (raise.number <= slot.lastRaise) slot.Call(args...);
    }
  }

  size_t HandlerCount() const { return _list ? _list->slots.size() - _list->removed : 0; }
  bool HasHandlers() const { return HandlerCount() > 0; }

  // Takes every handler off from the next raise on.
  void Clear() { _list.reset(); }

 private:
  struct Slot : detail::HandlerSlot {
    virtual void Call(Args... args) = 0;
  };

  template <class Callable>
  struct SlotFor final : Slot {
    explicit SlotFor(Callable callable) : handler(std::move(callable)) {}
    void Call(Args... args) override { handler(args...); }

    Callable handler;
  };

  std::shared_ptr<detail::HandlerList> _list;
};

}  // namespace vantor
