#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class DataService;
class IEffects;
class IVibrationService;
class RewardMono;
class SoundContainersService;

// Pays a reward on the road, once for as long as its level is loaded. Keys are shown only while
// some car can still be upgraded.
class RewardPresenter : public Object {
 public:
  RewardPresenter(const Ref<RewardMono>& view, IVibrationService& vibrationService,
                  DataService& dataService, IEffects& effectsService,
                  SoundContainersService& soundContainersService);

  void Dispose() { _subscriptions.Clear(); }

 private:
  void RefreshRewardVisibility();
  void ApplyReward();

  Ref<RewardMono> _view;
  IVibrationService& _vibrationService;
  DataService& _dataService;
  IEffects& _effectsService;
  SoundContainersService& _soundContainersService;
  bool _isCollected = false;
  Subscriptions _subscriptions;
};

}  // namespace vantor
