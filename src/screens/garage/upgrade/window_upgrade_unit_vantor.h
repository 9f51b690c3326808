#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "ui/windows/window.h"

namespace vantor {

class DataUnitVantor;
class Image;
class ItemPrice;
class KzView;
class Label;
class ReferencePriceAds;

// Celebrates the grade that a car has just reached, and then offers the next.
class WindowUpgradeUnitVantor : public Window {
 public:
  // The three buttons, each after its press effect.
  Event<> OnAdsClicked;
  Event<> OnUpgradeTweened;
  Event<> OnOkClicked;
  // The view asks for its fanfare, its data and its stat rows.
  Event<> OnSoundPlayed;
  Event<> OnDataUpdated;
  Event<> OnCharactersUpdated;

  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // The celebration. After a further upgrade it starts again in a moment.
  void AfterShow();
  void ActuateAll();
  void StartView();
  void OnUpgradePriced();
  void UpdateDataBegin(const DataUnitVantor& car);
  void UpdateDataEnd(bool hasPreview, const DataUnitVantor& car);
  void SetVIPState(bool isVip);

  // The offer.
  void UpdateButtonsState(bool ads, bool money);
  bool IsUpgradeButtonAvailable() const;
  bool IsAdsButtonAvailable() const;
  // Of an earned star, or of the one on offer.
  Color GetColor(bool next) const;
  // Shows the OK button in a while.
  void DelayedAction();

  void Describe(Fields& fields) override;

  // The parts of the layout that the presenter uses.
  Ref<ItemPrice> upgradePrice;
  std::vector<Ref<Image>> starsGrades;
  Ref<Node> charactersPlace;
  Color colorAdsDelta{1, 0, 1, 1};
  Color colorPricedDelta{0, 0, 1, 1};
  std::shared_ptr<ReferencePriceAds> priceExtraUpgrade;
  SoundGetter commonRareSounds;
  SoundGetter legendRareSounds;

 protected:
  void HandleStart() override;

 private:
  Ref<Button> _buttonUpgradePriced;
  Ref<Button> _buttonOk;
  Ref<Button> _buttonADS;
  std::vector<Ref<RectTransform>> _rectsVIPPlacers;
  Color _colorStarCommon{1, 0.92156863f, 0.015686275f, 1};
  Color _colorStarADS{1, 0, 1, 1};
  Color _colorStarPrice{0, 0, 1, 1};
  Ref<RectTransform> _rectCards;
  Ref<Image> _imageCardsProgress;
  Ref<Label> _textCardsProgress;
  Ref<Image> _imageRewardIcon;
  Ref<Image> _imageRewardBG;
  Ref<Label> _textRewardName;
  Ref<Label> _textRewardType;
  std::string _legendaryKey = "label_legendary_";
  Ref<KzView> _viewGotReady;

  Subscriptions _clicks;
};

}  // namespace vantor
