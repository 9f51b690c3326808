/*
 * Switches objects off as they come in and on as they go out, queueing them by key so that the
 * longest idle is reused first.
 */
#include "road/pools/pool_service.h"

namespace vantor {

void PoolService::PutIntoPool(std::string_view type, const Ref<Object>& object) {
  NodeOf(*object).SetActive(false);
  List& list = GetList(type);
  // An object queued twice could be handed to two users at once.
  if (std::ranges::find(list, object) == list.end()) list.push_back(object);
}

Node& PoolService::NodeOf(Object& object) {
  if (auto* node = dynamic_cast<Node*>(&object)) return *node;
  if (auto* component = dynamic_cast<Component*>(&object)) return component->GetNode();
  throw InvalidCastError(object.ToString() + " is neither a node nor a component");
}

Ref<Object> PoolService::Take(std::string_view type) {
  List& list = GetList(type);
  // Drops empty references, so the front one can be used.
  std::erase(list, Ref<Object>());
  if (list.empty()) return nullptr;

  const Ref<Object> object = list.front();
  list.pop_front();
  NodeOf(*object).SetActive(true);
  return object;
}

}  // namespace vantor
