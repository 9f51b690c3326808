/*
 * Runs a countdown on each enabling and, when it ends, raises a static event with the id and the
 * particle system, leaving the pooling itself to whoever listens.
 */
#include "road/effects/put_into_pull_by_timer.h"

#include "engine/content/content.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PutIntoPullByTimer);

void PutIntoPullByTimer::Put() {
  // An authored system takes precedence; otherwise the node's own is looked up and kept.
  if (!_particleSystem) _particleSystem = GetNode().GetComponent<ParticleSystem>();
  _countdown.Restart(PutIntoPull());
}

void PutIntoPullByTimer::Describe(Fields& fields) {
  fields("id", _id);
  fields("timer", _timer);
  fields("particleSystem", _particleSystem);
}

Task<> PutIntoPullByTimer::PutIntoPull() {
  co_await WaitSeconds(_timer);
  PutIntoPool.Raise(_id, _particleSystem);
}

}  // namespace vantor
