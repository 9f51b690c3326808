/*
 * Runs the window's three panels, for opening, spinning and the result, and reports to the
 * presenter through events. Steps play an animation and the next one follows when it completes;
 * where the view for it is not set, the code goes straight on, which is why PlayAnimation returns
 * a bool. Completions travel out through OnAnimationCompleted and return from the presenter as
 * OnViewAnimationCompleted, with the button flags added. The strip's motion is left to
 * _dragSnaper, which is polled until it rests.
 */
#include "screens/roulette/window_loot_box_processing_vantor.h"

#include <algorithm>

#include "audio/sound_events_container_mono.h"
#include "data/prices/reference_price_ads.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/random.h"
#include "foundations/localization/translate.h"
#include "foundations/resources_loader_service.h"
#include "screens/press_feedback.h"
#include "screens/roulette/window_loot_box_processing_presenter.h"
#include "services/saves/data_service.h"
#include "ui/grids/drag_snapper.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowLootBoxProcessingVantor);

namespace {

using Animation = UIAnimationEvent;

// How many cards go by after a stop; nearer to the winner than that, there is no stopping.
constexpr int32_t kCardsToStop = 5;
// How far from the winner's middle the arrow may end up, in cards.
constexpr float kLandingSpread = 0.4f;
// The end of the scroll is noticed up to this much late.
constexpr float kScrollPollSeconds = 0.07f;

// So that an impatient tap does not dismiss the prize unseen.
constexpr float kChoiceLockSeconds = 2;
// Shorter than the lock on the other two, so the ad can be chosen 0.8 seconds before them.
constexpr float kAdsLockSeconds = 1.2f;

void SetShown(const Ref<Button>& button, bool isShown) {
  if (button) button->GetNode().SetActive(isShown);
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowLootBoxProcessingVantor::GetPresenter() {
  return std::make_unique<WindowLootBoxProcessingPresenter>(this);
}

// Undoes what an earlier showing left behind, so that only the open panel is up.
void WindowLootBoxProcessingVantor::ActuateAll() {
  _panelOpen->SetActive(true);
  _panelProcessing->SetActive(false);
  _panelGotten->SetActive(false);
  SetShown(_buttonOpen, !_useAutoStart);
  SetShown(_buttonADS, false);
  SetShown(_buttonOk, false);
  for (const auto& view : {_viewOpen, _viewArrow, _viewProcessing, _viewGotReady}) {
    PlayAnimation(view, Animation::Actuate);
  }
}

void WindowLootBoxProcessingVantor::UpdateOpenPanel(bool hasBox, const std::string& iconPath) {
  _panelOpen->SetActive(true);
  if (_rectAutoOpenAnimator) _rectAutoOpenAnimator->SetActive(_useAutoStart);
  SetShown(_buttonOpen, !_useAutoStart);
  PlayAnimation(_viewOpen, Animation::Open);
  if (!hasBox) return;
  // An icon that cannot be loaded leaves the earlier picture in place.
  if (const auto icon = ResourcesLoaderService::Load<Sprite>(iconPath)) {
    _lootboxImage->SetSprite(icon);
  }
}

void WindowLootBoxProcessingVantor::OnOpenClick() {
  SetShown(_buttonOpen, false);
  OnPanelProcessed.Raise();
}

void WindowLootBoxProcessingVantor::ShowPanelProcessing(double openedCount) {
  SetShown(_buttonStopWork, _useStopButton);
  if (_timeScaleAnimations) {
    // With 20 steps, 10 opened boxes give 0.5, a speed midway between the two limits. The max
    // keeps a step count of 0 from dividing by zero.
    const float experience = static_cast<float>(openedCount) / std::max(_speedStepsCount, 1);
    _dragSnaper->SetRouleteSpeed(Lerp(_dragSpeedMin, _dragSpeedMax, experience));
  }
  SetStripX(_stripParkedX);
  _panelProcessing->SetActive(true);
  // The Delay animation leads to Open, whose end raises OnScrollStarted. Without a view no
  // completion would come, so the scroll is started here.
  if (!PlayAnimation(_viewProcessing, Animation::Delay)) OnScrollStarted.Raise();
}

void WindowLootBoxProcessingVantor::ResetScroll(int32_t count) {
  ScrollRewards();
  _dragSnaper->SetItemCount(count);
}

Task<> WindowLootBoxProcessingVantor::Scroll(int32_t index) {
  // Index 30 lands between 29.6 and 30.4. The spread stays under half a card, so the arrow does
  // not end up over a neighbour.
  _dragSnaper->SetItem(index + Random::Global().Range(-kLandingSpread, kLandingSpread));

  bool canStop = true;
  while (!IsStripAtRest()) {
    // For a winner at 30 this first holds at card 25. canStop makes the animation play once, not
    // on every poll.
    if (canStop && index - _dragSnaper->GetCurrentIndex() <= kCardsToStop) {
      canStop = false;
      PlayAnimation(_viewProcessing, Animation::Custom1);
    }
    co_await WaitSeconds(kScrollPollSeconds);
  }
}

// EndSnap is a question here: true once the strip has stopped. Reveal asks it as well, after the
// grant.
bool WindowLootBoxProcessingVantor::IsStripAtRest() const { return _dragSnaper->EndSnap(); }

void WindowLootBoxProcessingVantor::OnEndSnap() {
  PlayAnimation(_viewArrow, Animation::Close);
  // The panel is hidden when the Close animation completes, or at once if there is no view to play
  // it.
  if (!PlayAnimation(_viewProcessing, Animation::Close)) _panelProcessing->SetActive(false);
}

void WindowLootBoxProcessingVantor::HideStopButton() { SetShown(_buttonStopWork, false); }

int32_t WindowLootBoxProcessingVantor::GetCorrectedIndex(int32_t index, int32_t last) const {
  // The current index is negative while the strip is still running in.
  const int32_t soonest = std::max(_dragSnaper->GetCurrentIndex() + kCardsToStop, 0);
  // At card 12, with the winner at 40 and the last card at 49, a stop gives 17; with the winner at
  // 15 it gives 15, so a stop never goes past the winner. At -8 the soonest place is 0.
  return std::min({index, soonest, last});
}

void WindowLootBoxProcessingVantor::DragByIndex(int32_t index) {
  // No spread here: a stopped strip settles on the card's middle.
  _dragSnaper->SetItem(static_cast<float>(index));
}

void WindowLootBoxProcessingVantor::ShowPanelGotten(bool ads, bool select) {
  _panelGotten->SetActive(true);
  // If the Delay animation plays, both flags are dropped; OnViewAnimationCompleted brings newer
  // ones when it ends.
  if (PlayAnimation(_viewGotReady, Animation::Delay)) return;
  ShowButtons(ads, select);
  OnGotSoundPlayed.Raise();
}

void WindowLootBoxProcessingVantor::UpdatePanelGotten(const DataService& dataService,
                                                      const std::shared_ptr<IPrice>& reward,
                                                      double storedAmount, bool noPreview,
                                                      bool isNew) {
  if (!reward) return;
  const auto car = RewardedCar(dataService, *reward);
  _card.Show(*reward, car.get(), noPreview, isNew);
  if (car) OnCharacterUpdated.Raise(*car);

  // With no whole box left the button gets the ok text, otherwise the one for going again.
  const std::string& okKey = storedAmount < 1 ? _stringOkKey : _stringAgainKey;
  if (_textButtonOk) _textButtonOk->SetText(ExtensionMethods::Translate(okKey));
  // The locks count from now, even if an animation shows the buttons later.
  LockFor(kChoiceLockSeconds, _buttonSelect);
  LockFor(kChoiceLockSeconds, _buttonOk);
  LockFor(kAdsLockSeconds, _buttonADS);
}

// Hidden without the Close animation, so that a failed ad can bring the same result straight back.
void WindowLootBoxProcessingVantor::OnAdsClick() { _panelGotten->SetActive(false); }

void WindowLootBoxProcessingVantor::OnAdsComplete(bool isWatched) {
  if (isWatched) return CloseResult();
  _panelGotten->SetActive(true);
}

void WindowLootBoxProcessingVantor::OnSelectClick() { SetShown(_buttonSelect, false); }

void WindowLootBoxProcessingVantor::OnViewAnimationCompleted(const Ref<KzView>& source,
                                                             UIAnimationEvent event, bool select,
                                                             bool ads) {
  if (source == _viewProcessing) {
    ProcessingAnimationCompleted(event);
  } else if (source == _viewOpen && event == Animation::Close) {
    _panelOpen->SetActive(false);
  } else if (source == _viewGotReady && event == Animation::Close) {
    _panelGotten->SetActive(false);
  } else if (source == _viewGotReady && event == Animation::Delay) {
    // The second half of ShowPanelGotten, for a window that has the view.
    ShowButtons(ads, select);
    PlayAnimation(_viewGotReady, Animation::Open);
    OnGotSoundPlayed.Raise();
  }
}

// False means that no completion will follow, so a caller that counts on one must do the next step
// itself.
bool WindowLootBoxProcessingVantor::PlayAnimation(const Ref<KzView>& view, UIAnimationEvent event) {
  if (!view) return false;
  view->PlayAnimation(event);
  return true;
}

ReferencePriceAds& WindowLootBoxProcessingVantor::AnotherReward() const {
  return Require(_anotherReward);
}

const std::string& WindowLootBoxProcessingVantor::GetUnitSound(bool notRare, bool isNew) const {
  // Rarity goes first: a new VIP car gets the rare sound, not the new car's.
  if (!notRare) return _legendRareSound;
  return isNew ? _newCarGotSound : _commonRareSound;
}

void WindowLootBoxProcessingVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("timeScaleAnimations", _timeScaleAnimations);
  fields("timeAnimationDelay", _timeAnimationDelay);
  fields("useStopButton", _useStopButton);
  fields("useAutoStart", _useAutoStart);

  fields("panelOpen", _panelOpen);
  fields("lootboxImage", _lootboxImage);
  fields("buttonOpen", _buttonOpen);
  fields("itemsResourcePlace", _itemsResourcePlace);
  fields("rectAutoOpenAnimator", _rectAutoOpenAnimator);
  fields("viewOpen", _viewOpen);

  fields("panelProcessing", _panelProcessing);
  fields("buttonStopWork", _buttonStopWork);
  fields("itemsRewardsPlace", _itemsRewardsPlace);
  fields("scrollRewards", _scrollRewards);
  fields("dragSnaper", _dragSnaper);
  fields("arrowTransform", _arrowTransform);
  fields("viewProcessing", _viewProcessing);
  fields("viewArrow", _viewArrow);
  fields("dragSpeedMin", _dragSpeedMin);
  fields("dragSpeedMax", _dragSpeedMax);
  fields("speedStepsCount", _speedStepsCount);
  fields("stripParkedX", _stripParkedX);
  fields("stripStartX", _stripStartX);

  fields("panelGotten", _panelGotten);
  _card.Describe(fields);
  fields("textButtonOk", _textButtonOk);
  fields("buttonOk", _buttonOk);
  fields("buttonADS", _buttonADS);
  fields("buttonSelect", _buttonSelect);
  fields("viewGotReady", _viewGotReady);
  fields("rouleteADSAttemptsCount", _rouleteADSAttemptsCount);
  fields("anotherReward", _anotherReward);
  fields("stringOkKey", _stringOkKey);
  fields("stringAgainKey", _stringAgainKey);

  fields("soundContainer", _soundContainer);
  fields("lootBoxOpenSound", _lootBoxOpenSound);
  fields("commonRareSound", _commonRareSound);
  fields("legendRareSound", _legendRareSound);
  fields("newCarGotSound", _newCarGotSound);
  fields("defaultGotSound", _defaultGotSound);
  fields("arrowCrossSound", _arrowCrossSound);
}

void WindowLootBoxProcessingVantor::HandleStart() {
  Window::HandleStart();
  _subscriptions += OnPressed(*this, _buttonOpen, [this] { OnOpenTweened.Raise(); });
  _subscriptions += OnPressed(*this, _buttonOk, [this] { OnOkTweened.Raise(); });
  _subscriptions += OnPressed(*this, _buttonSelect, [this] { OnSelectTweened.Raise(); });
  _subscriptions += OnPressed(*this, _buttonADS, [this] { OnAdsTweened.Raise(); });
  _subscriptions += OnPressed(*this, _buttonStopWork, [this] { OnStopTweened.Raise(); });

  const auto relay = [this](const Ref<KzView>& source, UIAnimationEvent event) {
    OnAnimationCompleted.Raise(source, event);
  };
  // _viewArrow is left out, as nothing here waits for its animations.
  for (const auto& view : {_viewOpen, _viewProcessing, _viewGotReady}) {
    if (view) _subscriptions += view->OnAnimationCompleted.Add(relay);
  }
}

void WindowLootBoxProcessingVantor::SetStripX(float x) {
  Node& strip = _scrollRewards->GetContent()->GetNode();
  strip.SetLocalPosition({x, strip.LocalPosition().y, strip.LocalPosition().z});
}

// Delay, Open and Close follow one another: the first closes the open panel, the second starts the
// spin, and the last, which OnEndSnap asks for, hides the panel.
void WindowLootBoxProcessingVantor::ProcessingAnimationCompleted(UIAnimationEvent event) {
  if (event == Animation::Delay) {
    PlayAnimation(_viewOpen, Animation::Close);
    PlayAnimation(_viewProcessing, Animation::Open);
  } else if (event == Animation::Open) {
    PlayAnimation(_viewArrow, Animation::Open);
    OnPlaySound.Raise(_lootBoxOpenSound);
    // The draw and the payment hang on this event, so they wait until the panel has opened.
    OnScrollStarted.Raise();
  } else if (event == Animation::Close) {
    _panelProcessing->SetActive(false);
  }
}

void WindowLootBoxProcessingVantor::ShowButtons(bool ads, bool select) {
  SetShown(_buttonOk, true);
  SetShown(_buttonSelect, select);
  SetShown(_buttonADS, ads);
}

void WindowLootBoxProcessingVantor::LockFor(float seconds, const Ref<Button>& button) {
  if (!button) return;
  button->SetInteractable(false);
  // The button is copied into the action, which runs after this call has returned.
  DelayedAction(seconds, [button] { button->SetInteractable(true); });
}

// For a watched ad: the buttons go at once, and the panel goes with its Close animation or,
// lacking a view, right away.
void WindowLootBoxProcessingVantor::CloseResult() {
  SetShown(_buttonADS, false);
  SetShown(_buttonOk, false);
  if (!PlayAnimation(_viewGotReady, Animation::Close)) _panelGotten->SetActive(false);
}

}  // namespace vantor
