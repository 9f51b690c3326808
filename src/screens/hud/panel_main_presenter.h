#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/hud/key_row.h"
#include "screens/hud/panel_near_miss_vantor.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class DataLootBoxUniversal;
class PanelMainVantor;

// Keeps the main panel up to date. Each time the panel appears, it offers a loot box that can be
// opened, or else the rating prompt.
class PanelMainPresenter : public WindowPresenter {
 public:
  explicit PanelMainPresenter(const Ref<PanelMainVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  Task<> FollowLevelAndScore();
  void ShowLevel();
  void ShowProgress(float fraction);
  void ScoreChangedHandler();

  void OnToBattle();
  void GameStopHandler(bool isVictory);
  void ShowRunningParts();

  void NearMissHandler(const std::string& message, Vec3 where);
  Task<> ShowNearMiss(std::string message);

  Task<> Offer();
  void RefreshKeys();
  bool TryOpenRoulette();

  Ref<PanelMainVantor> _panel;
  PanelNearMissPresenter _nearMissPresenter;
  KeyRow _keyRow;
  std::shared_ptr<DataLootBoxUniversal> _lootbox;
  // The next threshold to watch and the digits that size the plate. Neither is ever reset.
  size_t _lastStep = 0;
  int32_t _digits = 1;

  Subscriptions _subscriptions;
  Subscription _keysChanged;
  TaskScope _dataWait;
  TaskScope _nearMissTasks;
  TaskScope _offer;
};

}  // namespace vantor
