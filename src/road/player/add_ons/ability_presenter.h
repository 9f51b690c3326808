#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class AbilityService;
class AnnouncementService;
class Collider;
class GameLoopService;
class Material;
class Node;
class VehicleVantorPresenter;

// The car's side of the shield: decides what counts as a near miss, and shows and fades the bubble.
class AbilityPresenter {
 public:
  // Between the places of two near misses that count.
  static constexpr float MinDistanceToPreviousCollision() { return 10; }

  AbilityPresenter(VehicleVantorPresenter& vehicle, AbilityService& abilityService,
                   AnnouncementService& announcement, GameLoopService& gameLoopService);

  bool TryIncrementAbility(const Collider& other);
  bool IsShield() const;

  void Dispose() { _subscriptions.Clear(); }

 private:
  void BeginAbility();
  void AbilityUpdate(float fraction);
  void EndAbility();
  void EndIfShielded();
  void SetShieldAlpha(float alpha);
  void SetNearMissSize(const Ref<Node>& model);

  VehicleVantorPresenter& _vehicle;
  AbilityService& _abilityService;
  AnnouncementService& _announcement;
  std::shared_ptr<Material> _material;

  // Both outlast crashes, restarts and levels.
  Vec3 _previousActivationPosition;
  Ref<Node> _previousHitObject;

  Subscriptions _subscriptions;
};

}  // namespace vantor
