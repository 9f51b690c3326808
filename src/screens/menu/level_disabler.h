#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace vantor {

class Fields;
class Node;

// Hides some nodes at one level index and shows them after it. Before it they stay as they are.
class LevelDisabler {
 public:
  void Disable(int64_t levelIndex) const;

  void Describe(Fields& fields);

 private:
  int64_t _level = 1;
  std::vector<Ref<Node>> _gameObjects;
};

}  // namespace vantor
