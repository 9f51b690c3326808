#pragma once

#include <memory>
#include <vector>

#include "ui/windows/window_presenter.h"

namespace vantor {

class Animator;
class DataUnitVantor;
class ItemCharacterViewVantor;
class WindowUpgradeUnitVantor;

// The upgrade window's logic. It offers the next grade for money and cards or, failing those and
// once in each opening, for an ad.
class WindowUpgradePresenter : public WindowPresenter {
 public:
  explicit WindowUpgradePresenter(const Ref<WindowUpgradeUnitVantor>& view);

  // [car]
  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  void PlayOpeningSound();
  void UpdateData();
  Task<> OfferNextGrade();
  void UpdateButtons();
  void ShowEarnedStars();
  void ShowOfferedStar();
  // The gain of the last upgrade or, as a preview, that of the one on offer.
  void UpdateCharacters(bool isPreview);

  void UpgradeHandler();
  void AdsClickedHandler();
  void AdEndedHandler(bool watched);

  Ref<WindowUpgradeUnitVantor> _view;
  std::shared_ptr<DataUnitVantor> _dataUnit;
  bool _adsUpgradedOnce = false;
  std::vector<Ref<ItemCharacterViewVantor>> _itemsCharacter;
  // By star; empty for one that has none.
  std::vector<Ref<Animator>> _starAnimations;

  Subscriptions _subscriptions;
  TaskScope _offer;
};

}  // namespace vantor
