#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/loot/price_base.h"
#include "screens/hud/key_row.h"
#include "ui/views/view_events.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class DataLootBoxUniversal;
class DataUnitVantor;
class IPrice;
class ItemCharacterViewVantor;
class ItemRewardInfoVantor;
class KzView;
class WindowLootBoxProcessingVantor;

// Opens a loot box: has its record take the payment and draw, runs the strip to the winner, grants
// that, and offers to go on, to drive the car or to open one more box for an ad.
class WindowLootBoxProcessingPresenter : public WindowPresenter {
 public:
  // The player's choice on the result card.
  enum class Result { Close, Select, One_more };

  explicit WindowLootBoxProcessingPresenter(const Ref<WindowLootBoxProcessingVantor>& view);

  // [hasAdditionalAds, lootBox, priceBase, "fromGarage" or null]
  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  // Buttons act after their press effect, by when the stage that they belong to may be over.
  enum class Stage { Closed, Opening, Spinning, Granted, Choosing, WatchingAd };

  void PrepareOpenPanel();
  void UpdateKeys();
  Task<> OpenAfterDelay();
  void Open();
  void StartProcessing();

  void Draw();
  void UpdateStrip();
  Task<> Reveal();
  void Grant();
  void ShowResult();
  void UpdateCharacters(const DataUnitVantor& car);
  bool HasAdOpenings() const;
  void Leave();

  void OpenHandler();
  void StopHandler();
  void OkHandler();
  void SelectHandler();
  void AdsHandler();
  void AdEndedHandler(bool isWatched);
  void AnimationCompletedHandler(const Ref<KzView>& source, UIAnimationEvent event);

  void ReportChoice(Result choice) const;
  double PricePaid() const;
  void PlaySound(const std::string& id);
  void PlayGotSound();

  Ref<WindowLootBoxProcessingVantor> _view;
  std::shared_ptr<DataLootBoxUniversal> _lootBox;
  Stage _stage = Stage::Closed;
  PriceBase _priceBase = PriceBase::None;
  bool _additionalADS = false;
  bool _isFromGarage = false;

  // The strip, and the place and the reward that it is heading for.
  std::vector<std::shared_ptr<IPrice>> _rewards;
  int32_t _index = 0;
  std::shared_ptr<IPrice> _gottenReward;
  // The car last granted, and whether the player lacked it until then.
  std::shared_ptr<DataUnitVantor> _rewardData;
  bool _isNew = false;

  std::vector<Ref<ItemCharacterViewVantor>> _itemsCharacter;
  std::vector<Ref<ItemRewardInfoVantor>> _itemsRewards;
  KeyRow _keyRow;

  Subscriptions _subscriptions;
  TaskScope _autoStart;
  TaskScope _reveal;
};

}  // namespace vantor
