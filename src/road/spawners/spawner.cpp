/*
 * Holds what spawners have in common in level content: a speed range with a lower limit of 0, a
 * way and a rotation flag.
 */
#include "road/spawners/spawner.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "road/spawners/spawn_vantor.h"
#include "road/ways/way.h"

namespace vantor {

void Spawner::CheckWay() {
  // A way assigned in the level wins over the search.
  if (!_way) _way = GetNode().GetComponentInChildren<vantor::Way>();
}

void Spawner::SetData(const SpawnVantor& spawner) {
  Log::Error("<color=magenta>SetData</color>");
  _speed = spawner.Speed()->Clone();
  _way = spawner.Way();
}

void Spawner::Describe(Fields& fields) {
  fields("speed", *_speed, AtLeast(0));
  fields("way", _way);
  fields("canRotation", _canRotation);
}

}  // namespace vantor
