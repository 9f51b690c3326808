/*
 * Keeps a separate queue for each notification type, to which Create appends and from which
 * GetNext removes the entry with the smallest priority.
 */
#include "foundations/game_informer_service.h"

#include <algorithm>

namespace vantor {

bool GameInformerService::HasNext(const std::string& type) const {
  const auto queue = _queues.find(type);
  return queue != _queues.end() && !queue->second.empty();
}

std::optional<GameNotification> GameInformerService::GetNext(const std::string& type) {
  if (!HasNext(type)) return std::nullopt;

  std::vector<GameNotification>& queue = _queues[type];
  // The earliest of equal minima is taken and erase keeps the order, so with priorities 5, 2, 2
  // the second entry goes out first, then the third.
  const auto first = std::ranges::min_element(queue, {}, &GameNotification::Priority);
  GameNotification next = std::move(*first);
  queue.erase(first);
  return next;
}

void GameInformerService::Create(const std::string& type, int32_t priority, ValueList parameters) {
  _queues[type].push_back({type, priority, std::move(parameters)});
}

}  // namespace vantor
