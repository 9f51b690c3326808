/*
 * Applies one rule, tied to one level index, to a list of nodes.
 */
#include "screens/menu/level_disabler.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

void LevelDisabler::Disable(int64_t levelIndex) const {
  // With a level of 1, index 0 returns here, index 1 hides the nodes, and 2 and above show them.
  if (levelIndex < _level) return;
  for (const Ref<Node>& node : _gameObjects) node->SetActive(levelIndex != _level);
}

void LevelDisabler::Describe(Fields& fields) {
  fields("level", _level);
  fields("gameObjects", _gameObjects);
}

}  // namespace vantor
