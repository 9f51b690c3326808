#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class Collider;
class Material;
class Node;
class PlayerService;

// Melts away a train that the shielded player runs into, and makes it whole again for the pool.
class TrainDissolver {
 public:
  explicit TrainDissolver(PlayerService& playerService) : _playerService(playerService) {}

  void ProcessCrash(const Ref<Node>& model);
  void RefreshModelData(const Ref<Node>& model);
  // Also in mid-dissolve.
  void RecoverModel();

 private:
  Task<> SetDissolve();
  void SetClip(float clip);
  void SetCollidersEnabled(bool areEnabled);

  PlayerService& _playerService;
  bool _needRecovery = false;
  Ref<Node> _cachedModelObject;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<Ref<Collider>> _colliders;
  TaskScope _tasks;
};

}  // namespace vantor
