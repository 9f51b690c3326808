/*
 * Binds the settings of road car spawners and their pickups to level content, and lets the level
 * force spawners to start. React goes through the listed spawners and calls ForceToSpawn, which
 * merely raises an event; the start itself is left to whoever listens.
 */
#include "road/spawners/spawn_vantor.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "foundations/extensions/random_draws.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SpawnVantor);
VANTOR_CONTENT_TYPE(SpawnReactor);

Ref<Node> SpawnMoneySettings::CheckMoney() const {
  // At probability 0.25 a draw of 0.1 yields an object, and one of 0.25 or more yields none. At 0
  // there is never one.
  if (Random::Global().Range(0.0f, 1.0f) >= probability) return nullptr;
  return ExtensionMethods::RandomElement(randomObjects);
}

void SpawnMoneySettings::Describe(Fields& fields) {
  fields("name", name);
  fields("probability", probability);
  fields("randomObjects", randomObjects);
}

void SpawnVantor::Describe(Fields& fields) {
  Spawner::Describe(fields);
  fields("cycleDelay", _cycleDelay);
  fields("cycles", _cycles);
  fields("count", _count);
  fields("spawnDelay", _spawnDelay);
  fields("startDelay", _startDelay);
  fields("kinematicOnCrash", _kinematicOnCrash);
  fields("signalObjects", _signalObjects);
  fields("moneySettings", _moneySettings);
  fields.Operation("ForceToSpawn", [this] { ForceToSpawn(); });
}

void SpawnReactor::React() {
  for (const Ref<SpawnVantor>& spawner : _spawns) {
    if (spawner) spawner->ForceToSpawn();
  }
}

void SpawnReactor::Describe(Fields& fields) {
  fields("spawns", _spawns);
  fields.Operation("React", [this] { React(); });
}

}  // namespace vantor
