#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace vantor {

// Something to tell the player. A smaller priority comes first.
struct GameNotification {
  std::string Type;
  int32_t Priority = 0;
  ValueList Parameters;
};

class IGameInformer {
 public:
  virtual ~IGameInformer() = default;

  virtual bool HasNext(const std::string& type) const = 0;
  virtual std::optional<GameNotification> GetNext(const std::string& type) = 0;
  virtual void Create(const std::string& type, int32_t priority, ValueList parameters) = 0;
  virtual void ClearQueue() = 0;
};

// Queues notifications by type until a screen shows them.
class GameInformerService : public Object, public IGameInformer {
 public:
  bool HasNext(const std::string& type) const override;
  std::optional<GameNotification> GetNext(const std::string& type) override;
  void Create(const std::string& type, int32_t priority, ValueList parameters) override;
  void ClearQueue() override { _queues.clear(); }

 private:
  std::map<std::string, std::vector<GameNotification>> _queues;
};

}  // namespace vantor
