/*
 * Turns the player's first contact with an obstacle into a pursuit. The obstacle raises its
 * contact event with its chaser, and the presenter moves it to the crashed layer, activates the
 * chaser and ignores further contacts until Restore clears the flag and puts the first layer back.
 */
#include "road/obstacles/obstacle_with_chasing.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/layers.h"
#include "road/pursuit/chaser.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ObstacleWithChasing);

void ObstacleWithChasing::Describe(Fields& fields) {
  LevelObstacle::Describe(fields);
  fields("chaser", _chaser);
}

ObstacleWithChasingPresenter::ObstacleWithChasingPresenter(GameLoopService& gameLoopService,
                                                           const Ref<ObstacleWithChasing>& obstacle)
    : LevelObstaclePresenter(gameLoopService, obstacle),
      _obstacle(obstacle),
      _cachedObjectLayer(obstacle->GetNode().Layer()),
      _contact(obstacle->OnContactEntered.Add(
          this, &ObstacleWithChasingPresenter::CollisionEnteredHandler)) {}

void ObstacleWithChasingPresenter::Restore() {
  LevelObstaclePresenter::Restore();
  _isChasingActivated = false;
  SetObstacleLayer(_cachedObjectLayer);
}

void ObstacleWithChasingPresenter::Dispose() {
  // Held apart from the base class's subscriptions, which its own Dispose clears, so it needs
  // dropping here.
  _contact = {};
  LevelObstaclePresenter::Dispose();
}

void ObstacleWithChasingPresenter::CollisionEnteredHandler(const Contact& contact,
                                                           const Ref<Chaser>& chaser) {
  if (_isChasingActivated || contact.collider->Layer() != Layers::Player()) return;
  SetObstacleLayer(LayerTable::Get().IndexOf(CRASHED_OBSTACLES_LAYER_NAME));
  // The chaser is optional; without one the obstacle still changes layer and uses up its one
  // activation.
  if (chaser) chaser->Activate(contact);
  _isChasingActivated = true;
}

void ObstacleWithChasingPresenter::SetObstacleLayer(int layer) {
  ExtensionMethods::SetLayer(&_obstacle->GetNode(), layer);
}

}  // namespace vantor
