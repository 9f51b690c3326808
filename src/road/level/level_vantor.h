#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class BaseAdinmoBanner;
class Chaser;
class LevelObstacle;
class ObstacleWithChasing;
class RailroadBarrier;
class RewardMono;
class SpawnVantor;
class TrainSpawner;
class Way;

// A level's own lighting.
class LevelSettings {
 public:
  // Also the camera's background.
  Color FogColor() const { return _fogColor; }
  // The ambient light from above, from the side and from below.
  Color SkyColor() const { return _skyColor; }
  Color EquatorColor() const { return _equatorColor; }
  Color GroundColor() const { return _groundColor; }
  // Pitch and yaw.
  Vec2 SunRotation() const { return _sunRotation; }

  void Describe(Fields& fields);

 private:
  Color _fogColor = kTransparent;
  Color _skyColor = kTransparent;
  Color _equatorColor = kTransparent;
  Color _groundColor = kTransparent;
  Vec2 _sunRotation;
};

// The root of a level, which lists everything in it that needs logic.
class LevelVantor : public Component {
 public:
  template <class T>
  using List = std::vector<Ref<T>>;

  const Ref<Way>& PlayerWay() const { return _playerWay; }
  const Ref<Node>& StaticPart() const { return _staticPart; }

  const LevelSettings& VisualSettings() const { return _settings; }
  // The level then takes its lighting from its row in the table of levels.
  bool SettingsAreEmpty() const { return _settings.FogColor() == _settings.GroundColor(); }

  const List<TrainSpawner>& TrainSpawners() const { return _trainSpawners; }
  const List<SpawnVantor>& Spawners() const { return _spawners; }
  const List<RailroadBarrier>& Barriers() const { return _barriers; }
  const List<LevelObstacle>& RestorableObstacles() const { return _restorableObstacles; }
  const List<ObstacleWithChasing>& ObstaclesWithChasing() const { return _obstaclesWithChasing; }
  const List<RewardMono>& Rewards() const { return _rewards; }
  const List<Chaser>& Chasers() const { return _chasers; }
  const List<BaseAdinmoBanner>& AdinmoBanners() const { return _adinmoBanners; }

  void Describe(Fields& fields) override;

 private:
  Ref<Way> _playerWay;
  Ref<Node> _staticPart;
  LevelSettings _settings;
  List<TrainSpawner> _trainSpawners;
  List<SpawnVantor> _spawners;
  List<RailroadBarrier> _barriers;
  List<LevelObstacle> _restorableObstacles;
  List<ObstacleWithChasing> _obstaclesWithChasing;
  List<RewardMono> _rewards;
  List<Chaser> _chasers;
  List<BaseAdinmoBanner> _adinmoBanners;
};

}  // namespace vantor
