/*
 * Ties a component's life to its registry slot: waking fills the slot and destruction clears it,
 * under the type that the virtual StaticType returns. A subclass that overrides either handler
 * must call this one to keep that up.
 */
#include "foundations/statics/static_behaviour.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "foundations/statics/events_container_service.h"

namespace vantor {

std::string StaticBehaviour::Description() const {
  return "[" + EnumName(StaticType()) + "] " + GetNode().Name();
}

void StaticBehaviour::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void StaticBehaviour::DeleteInstance() { StaticContainer::Set(StaticType(), nullptr); }

void StaticBehaviour::AddSubscriber(const Ref<ISubscriber>& subscriber) {
  if (subscriber && std::ranges::count(_subscribers, subscriber) == 0) {
    _subscribers.push_back(subscriber);
  }
}

void StaticBehaviour::RemoveSubscriber(const Ref<ISubscriber>& subscriber) {
  std::erase(_subscribers, subscriber);
}

void StaticBehaviour::HandleWake() { SaveInstance(); }

void StaticBehaviour::HandleDestroy() {
  // Raised before the slot is emptied, so handlers run while it still has its holder.
  if (const auto events = EventsContainerService()) events->DestroyStatic.Raise(StaticType());
  DeleteInstance();
}

}  // namespace vantor
