/*
 * Registers the level component and names the fields through which content fills it: the player's
 * way, the static part, the settings and the lists of things on the road. It holds no behaviour;
 * others read the lists and act on them.
 */
#include "road/level/level_vantor.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "integrations/ads/surfaces/adinmo_banner.h"
#include "road/obstacles/obstacle_with_chasing.h"
#include "road/pursuit/chaser.h"
#include "road/railroad/railroad_barrier.h"
#include "road/rewards/reward_mono.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/ways/way.h"

namespace vantor {

VANTOR_CONTENT_TYPE(LevelVantor);

void LevelSettings::Describe(Fields& fields) {
  fields("fogColor", _fogColor);
  fields("skyColor", _skyColor);
  fields("equatorColor", _equatorColor);
  fields("groundColor", _groundColor);
  fields("sunRotation", _sunRotation);
}

void LevelVantor::Describe(Fields& fields) {
  fields("playerWay", _playerWay);
  fields("staticPart", _staticPart);
  fields("settings", _settings);
  // LevelPresentersConfigurator walks this list and the ones below it, building one presenter for
  // each entry, so an empty list simply yields none.
  fields("trainSpawners", _trainSpawners);
  fields("spawners", _spawners);
  fields("barriers", _barriers);
  fields("restorableObstacles", _restorableObstacles);
  fields("obstaclesWithChasing", _obstaclesWithChasing);
  fields("rewards", _rewards);
  fields("chasers", _chasers);
  fields("adinmoBanners", _adinmoBanners);
}

}  // namespace vantor
