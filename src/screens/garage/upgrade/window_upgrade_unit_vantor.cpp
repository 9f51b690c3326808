/*
 * Shows and animates the upgrade window, and leaves the decisions to its presenter, which it calls
 * through events. StartView runs one round: it plays the animations, asks for sound and then for
 * data, and the presenter answers with UpdateDataBegin and UpdateDataEnd. OnUpgradePriced starts
 * another round shortly after an upgrade. The presenter sets the offer with UpdateButtonsState,
 * and the star colours are then chosen by reading the buttons back.
 */
#include "screens/garage/upgrade/window_upgrade_unit_vantor.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "screens/garage/car_display.h"
#include "screens/garage/upgrade/window_upgrade_presenter.h"
#include "screens/press_feedback.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/items/item_price.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowUpgradeUnitVantor);

using CarDisplay::Show;

namespace {

// Both delays are in seconds.
constexpr float kRestartDelay = 0.1f;
constexpr float kOkDelay = 1.5f;

}  // namespace

std::unique_ptr<WindowPresenter> WindowUpgradeUnitVantor::GetPresenter() {
  return std::make_unique<WindowUpgradePresenter>(this);
}

void WindowUpgradeUnitVantor::AfterShow() {
  // The window opens with none of its three buttons. The presenter brings them up later, the offer
  // first and OK last.
  UpdateButtonsState(false, false);
  Show(_buttonOk, false);
}

void WindowUpgradeUnitVantor::ActuateAll() {
  if (_viewGotReady) _viewGotReady->PlayAnimation(UIAnimationEvent::Actuate);
}

void WindowUpgradeUnitVantor::StartView() {
  ActuateAll();
  // Without _viewGotReady the round has neither animation nor sound, but the data is still asked
  // for below.
  if (_viewGotReady) {
    _viewGotReady->PlayAnimation(UIAnimationEvent::Open);
    OnSoundPlayed.Raise();
  }
  OnDataUpdated.Raise();
}

void WindowUpgradeUnitVantor::OnUpgradePriced() {
  // A further round goes straight to StartView and skips AfterShow, so an OK button that is
  // already up stays up.
  UIBase::DelayedAction(kRestartDelay, [this] { StartView(); });
}

void WindowUpgradeUnitVantor::UpdateDataBegin(const DataUnitVantor& car) {
  if (upgradePrice) upgradePrice->UpdateItem(car.NextGrade()->Price());
  Show(_rectCards, !car.MaxGrade());
}

void WindowUpgradeUnitVantor::UpdateDataEnd(bool hasPreview, const DataUnitVantor& car) {
  // The flat icon stands in for the model. With a preview at hand it is hidden and its sprite is
  // left as it was.
  Show(_imageRewardIcon, !hasPreview);
  if (!hasPreview) _imageRewardIcon->SetSprite(car.Reference()->GetSprite());

  // One key serves the titles and the background, whose colour is looked up under the same key
  // with \"_bg\" added.
  const std::string key = CarDisplay::RarityKey(_legendaryKey, car);
  CarDisplay::ShowCards(_textCardsProgress, _imageCardsProgress, car);
  CarDisplay::ShowTitles(_textRewardType, _textRewardName, key, car);
  if (charactersPlace) {
    // The presenter fills the rows in answer to this event. The place is activated only
    // afterwards, so it doesn't come up with the values of an earlier car.
    OnCharactersUpdated.Raise();
    charactersPlace->SetActive(true);
  }
  if (_imageRewardBG) _imageRewardBG->SetColor(ColorScheme->GetColor(key + "_bg"));
  SetVIPState(CarDisplay::IsVip(car));
}

void WindowUpgradeUnitVantor::SetVIPState(bool isVip) {
  CarDisplay::ShowAll(_rectsVIPPlacers, isVip);
}

// The two flags are independent here; it is the presenter that passes no more than one of them as
// true.
void WindowUpgradeUnitVantor::UpdateButtonsState(bool ads, bool money) {
  Show(_buttonADS, ads);
  Show(_buttonUpgradePriced, money);
}

bool WindowUpgradeUnitVantor::IsUpgradeButtonAvailable() const {
  // True for either way of upgrading, by ad as well as by money. Callers that need to tell them
  // apart ask IsAdsButtonAvailable too.
  return IsAdsButtonAvailable() || _buttonUpgradePriced->IsActiveAndEnabled();
}

bool WindowUpgradeUnitVantor::IsAdsButtonAvailable() const {
  return _buttonADS->IsActiveAndEnabled();
}

Color WindowUpgradeUnitVantor::GetColor(bool next) const {
  // An earned star has one colour whatever the offer. That of the next star depends on the ad
  // button, so UpdateButtonsState has to come before a call with true.
  if (!next) return _colorStarCommon;
  return IsAdsButtonAvailable() ? _colorStarADS : _colorStarPrice;
}

void WindowUpgradeUnitVantor::DelayedAction() {
  // Called at the end of each offer, and also when there is no car, so that the player can still
  // leave.
  UIBase::DelayedAction(kOkDelay, [this] { Show(_buttonOk, true); });
}

void WindowUpgradeUnitVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("upgradePrice", upgradePrice);
  fields("starsGrades", starsGrades);
  fields("charactersPlace", charactersPlace);
  fields("colorAdsDelta", colorAdsDelta);
  fields("colorPricedDelta", colorPricedDelta);
  fields("priceExtraUpgrade", priceExtraUpgrade);
  fields("commonRareSounds", commonRareSounds);
  fields("legendRareSounds", legendRareSounds);
  fields("buttonUpgradePriced", _buttonUpgradePriced);
  fields("buttonOk", _buttonOk);
  fields("buttonADS", _buttonADS);
  fields("rectsVIPPlacers", _rectsVIPPlacers);
  fields("colorStarCommon", _colorStarCommon);
  fields("colorStarADS", _colorStarADS);
  fields("colorStarPrice", _colorStarPrice);
  fields("rectCards", _rectCards);
  fields("imageCardsProgress", _imageCardsProgress);
  fields("textCardsProgress", _textCardsProgress);
  fields("imageRewardIcon", _imageRewardIcon);
  fields("imageRewardBG", _imageRewardBG);
  fields("textRewardName", _textRewardName);
  fields("textRewardType", _textRewardType);
  fields("legendaryKey", _legendaryKey);
  fields("viewGotReady", _viewGotReady);
}

void WindowUpgradeUnitVantor::HandleStart() {
  Window::HandleStart();
  // Clicks go out as events and change nothing here. The money button raises OnUpgradeTweened,
  // which the presenter takes as the request to buy.
  _clicks += OnPressed(*this, _buttonOk, [this] { OnOkClicked.Raise(); });
  _clicks += OnPressed(*this, _buttonADS, [this] { OnAdsClicked.Raise(); });
  _clicks += OnPressed(*this, _buttonUpgradePriced, [this] { OnUpgradeTweened.Raise(); });
  ActuateAll();
}

}  // namespace vantor
