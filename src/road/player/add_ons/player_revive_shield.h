#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class GameLoopService;
class Node;
class VehicleVantorPresenter;

// Marks the spot where the player was last revived, until a restart or the next level.
class PlayerReviveShield {
 public:
  PlayerReviveShield(VehicleVantorPresenter& vehicle, const Ref<Node>& fieldTemplate,
                     GameLoopService& gameService);

  void Dispose() { _subscriptions.Clear(); }

 private:
  void SetFieldObject();
  void HideFieldObject();

  VehicleVantorPresenter& _vehicle;
  Ref<Node> _fieldTemplate;
  Ref<Node> _fieldObject;
  Subscriptions _subscriptions;
};

}  // namespace vantor
