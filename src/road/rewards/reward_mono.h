#pragma once

#include <memory>

#include "data/loot/price_base.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class ReferenceRewardUniversal;
class Renderer;

// Something to pick up on the road.
class RewardMono : public Component {
 public:
  Event<> OnProcessed;
  void Processed() { OnProcessed.Raise(); }

  const std::shared_ptr<ReferenceRewardUniversal>& Reward() const { return _reward; }
  PriceBase PriceType() const { return _priceType; }
  int32_t EffectOnGet() const { return _effectOnGet; }
  const SoundGetter& SoundOnGet() const { return _soundOnGet; }

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<ReferenceRewardUniversal> _reward;
  SoundGetter _soundOnGet;
  int32_t _effectOnGet = -1;
  Ref<Collider> _mainCollider;
  Ref<Renderer> _mainRenderer;
  PriceBase _priceType = PriceBase::Money;
};

// A reward that any touch collects; its layer sees to it that only the player can touch it.
class RewardTrigger : public RewardMono, public ContactListener {
 private:
  void HandleTriggerEnter(Collider&) override { Processed(); }
  void HandleContactBegin(const Contact&) override { Processed(); }
};

}  // namespace vantor
