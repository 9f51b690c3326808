#include "engine/core/event.h"

#include <algorithm>

namespace vantor {

namespace detail {

HandlerEntry* HandlerList::Find(uint64_t id) {
  // The entries are in the order of their ids, but while a sweep releases the removed ones.
  if (isReleasing) {
    const auto anywhere = std::ranges::find(entries, id, &HandlerEntry::id);
    return anywhere != entries.end() ? &*anywhere : nullptr;
  }
  const auto found = std::ranges::lower_bound(entries, id, {}, &HandlerEntry::id);
  return found != entries.end() && found->id == id ? &*found : nullptr;
}

void HandlerList::Remove(uint64_t id) {
  HandlerEntry* entry = Find(id);
  if (!entry || entry->lastRaise != HandlerEntry::kNever) return;
  entry->lastRaise = raises;
  ++removed;
}

void HandlerList::End(uint64_t id) {
  Remove(id);
  Sweep();
  if (HandlerEntry* entry = Find(id)) entry->lastRaise = 0;
}

void HandlerList::Sweep() {
  // A handler's captures may hold subscriptions to this same event, so they are released while the
  // list is whole and counts as busy.
  while (depth == 0 && removed > 0) {
    size_t kept = 0;
    for (auto& entry : entries) {
      if (entry.lastRaise == HandlerEntry::kNever) std::swap(entries[kept++], entry);
    }
    ++depth;
    isReleasing = true;
    for (size_t i = entries.size(); i-- > kept;) {
      const auto gone = std::move(entries[i].held);
      entries.erase(entries.begin() + static_cast<ptrdiff_t>(i));
      --removed;
    }
    isReleasing = false;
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
  _list = std::move(other._list);
  _id = other._id;
  return *this;
}

Subscription::~Subscription() { End(); }

bool Subscription::IsActive() const {
  const auto list = _list.lock();
  const detail::HandlerEntry* entry = list ? list->Find(_id) : nullptr;
  return entry && entry->lastRaise == detail::HandlerEntry::kNever;
}

void Subscription::Remove() {
  const auto list = _list.lock();
  if (!list) return;
  list->Remove(_id);
  list->Sweep();
}

void Subscription::End() {
  if (const auto list = _list.lock()) list->End(_id);
}

}  // namespace vantor
