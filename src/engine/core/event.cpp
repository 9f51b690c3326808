#include "engine/core/event.h"

namespace vantor {

namespace detail {

void HandlerList::Remove(HandlerSlot& slot) {
  if (slot.lastRaise != HandlerSlot::kNever) return;
  slot.lastRaise = raises;
  ++removed;
}

void HandlerList::Sweep() {
  // A handler's captures may hold subscriptions to this same event, so they are released while the
  // list is whole and counts as busy.
  while (depth == 0 && removed > 0) {
    size_t kept = 0;
    for (auto& slot : slots) {
      if (slot->lastRaise == HandlerSlot::kNever) std::swap(slots[kept++], slot);
    }
    ++depth;
    for (size_t i = slots.size(); i-- > kept;) {
      const auto gone = std::move(slots[i]);
      slots.erase(slots.begin() + static_cast<ptrdiff_t>(i));
      --removed;
    }
    --depth;
  }
}

RaiseGuard::RaiseGuard(std::shared_ptr<HandlerList> raised)
    : list(std::move(raised)), number(++list->raises) {
  ++list->depth;
}

RaiseGuard::~RaiseGuard() {
  --list->depth;
  list->Sweep();
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  End();
  _slot = std::move(other._slot);
  return *this;
}

Subscription::~Subscription() { End(); }

bool Subscription::IsActive() const {
  const auto slot = _slot.lock();
  return slot && slot->lastRaise == detail::HandlerSlot::kNever;
}

void Subscription::Remove() {
  const auto slot = _slot.lock();
  const auto list = slot ? slot->list.lock() : nullptr;
  if (!list) return;
  list->Remove(*slot);
  list->Sweep();
}

void Subscription::End() {
  const auto slot = _slot.lock();
  if (!slot) return;
  Remove();
  slot->lastRaise = 0;
}

}  // namespace vantor
