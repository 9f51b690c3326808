#pragma once

#include <memory>

#include "engine/core/static_slot.h"
#include "engine/scene/component.h"
#include "sdk/ads/in_game_ads.h"
#include "sdk/stand_ins/stand_in.h"

namespace vantor {

class Material;

// Hands the surfaces their sample ads. Its one operation is "fill".
class InGameAdsStandIn : public Object, public IInGameAdManager, private StandIn {
 public:
  explicit InGameAdsStandIn(CallRecord& record);

  // The one that was made last, for the surfaces of a level to find.
  static const Ref<InGameAdsStandIn>& Instance() { return _instance; }

  bool BasicDebug() const override { return _basicDebug; }
  void SetBasicDebug(bool isOn) override;
  Event<> OnBasicDebugChanged;

  // Calls back once there is an ad, if ever.
  void RequestAd(std::function<void()> onReady);

 private:
  static inline StaticSlot<InGameAdsStandIn> _instance;

  bool _basicDebug = false;
};

// Puts the sample ad on the renderer of its node.
class InGameAdTexture : public Component, public IInGameAdTexture {
 public:
  bool HideUntilReady() const override { return _hideUntilReady; }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  void Fill();
  void Paint();

  bool _hideUntilReady = false;
  std::shared_ptr<Material> _adMaterial;
  std::shared_ptr<Material> _debugMaterial;

  Subscription _debugChanged;
};

}  // namespace vantor
