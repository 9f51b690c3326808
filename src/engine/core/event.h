#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantor {

namespace detail {

// Room for a handler that the list keeps in place: an object and one of its methods.
struct HandlerStorage {
  alignas(void*) std::byte bytes[3 * sizeof(void*)];
};

// What a raise needs to call one handler. Copied out before the call, as the handler may add to
// its own event and so move the list.
struct HandlerThunk {
  // The event's own signature, erased.
  void (*call)() = nullptr;
  HandlerStorage storage;
};

// Owns a handler too large or too lively to be kept in place.
struct HeldHandler {
  virtual ~HeldHandler() = default;
};

struct HandlerEntry {
  static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

  uint64_t id = 0;
  // The number of the last raise that may still call the handler.
  uint64_t lastRaise = kNever;
  HandlerThunk thunk;
  std::unique_ptr<HeldHandler> held;
};

// The handlers lie side by side in the order added, so a raise over hundreds of them reads one
// stretch of memory and then each handler's object.
struct HandlerList {
  HandlerEntry* Find(uint64_t id);
  void Remove(uint64_t id);
  void End(uint64_t id);
  void Sweep();

  std::vector<HandlerEntry> entries;
  size_t removed = 0;
  uint64_t raises = 0;
  uint64_t lastId = 0;
  int depth = 0;
  // While a sweep lets go of removed handlers, and the entries are out of the order of their ids.
  bool isReleasing = false;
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
  Subscription(std::weak_ptr<detail::HandlerList> list, uint64_t id)
      : _list(std::move(list)), _id(id) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  bool IsActive() const;

  // Takes the handler off from the next raise on; a raise that is under way still calls it.
  void Remove();

  // Leaves the handler on for the life of the event. For handlers whose captures outlive it.
  void Detach() { _list.reset(); }

 private:
  void End();

  std::weak_ptr<detail::HandlerList> _list;
  uint64_t _id = 0;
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

  // A handler that is small, copies bit for bit and changes nothing of itself when called (a
  // method of an object, a lambda that captures a pointer or two) is kept in the list itself, so
  // that a raise reaches its object without another hop. Any other is held on the heap.
  template <class Callable>
    requires std::is_invocable_v<Callable&, Args...>
  Subscription Add(Callable handler) {
    if (!_list) _list = std::make_shared<detail::HandlerList>();
    detail::HandlerEntry entry;
    entry.id = ++_list->lastId;
    if constexpr (kKeptInPlace<Callable>) {
      new (entry.thunk.storage.bytes) Callable(std::move(handler));
      entry.thunk.call = reinterpret_cast<void (*)()>(&CallInPlace<Callable>);
    } else {
      auto held = std::make_unique<HeldFor<Callable>>(std::move(handler));
      new (entry.thunk.storage.bytes) Callable*(&held->handler);
      entry.thunk.call = reinterpret_cast<void (*)()>(&CallHeld<Callable>);
      entry.held = std::move(held);
    }
    _list->entries.push_back(std::move(entry));
    return Subscription(_list, _list->lastId);
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Add(Owner* owner, Method method) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    if (!HasHandlers()) return;
    const detail::RaiseGuard raise(_list);
    const std::vector<detail::HandlerEntry>& entries = raise.list->entries;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      if (raise.number > entries[i].lastRaise) continue;
      const detail::HandlerThunk thunk = entries[i].thunk;
      reinterpret_cast<Call>(thunk.call)(thunk.storage, args...);
    }
  }

  size_t HandlerCount() const { return _list ? _list->entries.size() - _list->removed : 0; }
  bool HasHandlers() const { return HandlerCount() > 0; }

  // Takes every handler off from the next raise on.
  void Clear() { _list.reset(); }

 private:
  using Call = void (*)(const detail::HandlerStorage&, Args...);

  template <class Callable>
  static constexpr bool kKeptInPlace =
      sizeof(Callable) <= sizeof(detail::HandlerStorage) &&
      alignof(Callable) <= alignof(detail::HandlerStorage) &&
      std::is_trivially_copyable_v<Callable> && std::is_invocable_v<const Callable&, Args...>;

  template <class Callable>
  static void CallInPlace(const detail::HandlerStorage& storage, Args... args) {
    (*std::launder(reinterpret_cast<const Callable*>(storage.bytes)))(args...);
  }

  template <class Callable>
  static void CallHeld(const detail::HandlerStorage& storage, Args... args) {
    (**std::launder(reinterpret_cast<Callable* const*>(storage.bytes)))(args...);
  }

  template <class Callable>
  struct HeldFor final : detail::HeldHandler {
    explicit HeldFor(Callable callable) : handler(std::move(callable)) {}

    Callable handler;
  };

  std::shared_ptr<detail::HandlerList> _list;
};

}  // namespace vantor
