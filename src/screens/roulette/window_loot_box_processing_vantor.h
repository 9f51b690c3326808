#pragma once

#include <memory>
#include <string>

#include "screens/roulette/reward_card.h"
#include "ui/views/view_events.h"
#include "ui/windows/window.h"

namespace vantor {

class DragSnapper;
class KzView;
class ReferencePriceAds;
class ScrollView;
class SoundEventsContainerMono;

// The loot-box roulette's three panels, which take over from one another as their animations end:
// the closed box, the strip of cards that runs under an arrow, and the card that was won.
class WindowLootBoxProcessingVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // Back to the closed box.
  void ActuateAll();
  void UpdateOpenPanel(bool hasBox, const std::string& iconPath);
  void OnOpenClick();

  // The strip runs faster the more boxes the player has opened.
  void ShowPanelProcessing(double openedCount);
  void ResetScroll(int32_t count);
  // Runs to somewhere inside that card, and ends when the strip stands still.
  Task<> Scroll(int32_t index);
  bool IsStripAtRest() const;
  void OnEndSnap();
  void ScrollRewards() { SetStripX(_stripStartX); }

  // Stopping early: the index, or a card a few ahead of the arrow when that comes sooner.
  void HideStopButton();
  int32_t GetCorrectedIndex(int32_t index, int32_t last) const;
  void DragByIndex(int32_t index);

  // With an animated result panel, the buttons wait for OnViewAnimationCompleted.
  void ShowPanelGotten(bool ads, bool select);
  void UpdatePanelGotten(const DataService& dataService, const std::shared_ptr<IPrice>& reward,
                         double storedAmount, bool noPreview, bool isNew);
  void OnOkClick() { CloseResult(); }
  void OnAdsClick();
  void OnAdsComplete(bool isWatched);
  void OnSelectClick();

  void OnViewAnimationCompleted(const Ref<KzView>& source, UIAnimationEvent event, bool select,
                                bool ads);
  // False when there is no such view.
  static bool PlayAnimation(const Ref<KzView>& view, UIAnimationEvent event);

  bool UseAutoStart() const { return _useAutoStart; }
  float TimeAnimationDelay() const { return _timeAnimationDelay; }
  int32_t RouleteADSAttemptsCount() const { return _rouleteADSAttemptsCount; }
  ReferencePriceAds& AnotherReward() const;

  const Ref<Node>& ItemsResourcePlace() const { return _itemsResourcePlace; }
  const Ref<Node>& ItemsRewardsPlace() const { return _itemsRewardsPlace; }
  const Ref<Node>& ArrowTransform() const { return _arrowTransform; }
  const Ref<Node>& CharactersPlace() const { return _card.CharactersPlace(); }

  const Ref<SoundEventsContainerMono>& SoundContainer() const { return _soundContainer; }
  const std::string& ArrowCrossSound() const { return _arrowCrossSound; }
  const std::string& GetUnitSound(bool notRare, bool isNew) const;

  void Describe(Fields& fields) override;

  // A button's press effect has ended.
  Event<> OnOpenTweened;
  Event<> OnOkTweened;
  Event<> OnSelectTweened;
  Event<> OnAdsTweened;
  Event<> OnStopTweened;

  Event<> OnPanelProcessed;
  Event<> OnScrollStarted;
  Event<const DataUnitVantor&> OnCharacterUpdated;
  Event<const Ref<KzView>&, UIAnimationEvent> OnAnimationCompleted;
  Event<const std::string&> OnPlaySound;
  Event<> OnGotSoundPlayed;

 protected:
  void HandleStart() override;

 private:
  void SetStripX(float x);
  void ProcessingAnimationCompleted(UIAnimationEvent event);
  void ShowButtons(bool ads, bool select);
  void LockFor(float seconds, const Ref<Button>& button);
  void CloseResult();

  bool _timeScaleAnimations = false;
  float _timeAnimationDelay = 1.8f;
  bool _useStopButton = false;
  bool _useAutoStart = false;

  Ref<Node> _panelOpen;
  Ref<Image> _lootboxImage;
  Ref<Button> _buttonOpen;
  Ref<Node> _itemsResourcePlace;
  Ref<Node> _rectAutoOpenAnimator;
  Ref<KzView> _viewOpen;

  Ref<Node> _panelProcessing;
  Ref<Button> _buttonStopWork;
  Ref<Node> _itemsRewardsPlace;
  Ref<ScrollView> _scrollRewards;
  Ref<DragSnapper> _dragSnaper;
  Ref<Node> _arrowTransform;
  Ref<KzView> _viewProcessing;
  Ref<KzView> _viewArrow;
  float _dragSpeedMin = 6;
  float _dragSpeedMax = 10;
  int32_t _speedStepsCount = 20;
  // The strip's local x while it waits out of sight, and where a spin starts.
  float _stripParkedX = 4048;
  float _stripStartX = 2048;

  Ref<Node> _panelGotten;
  RewardCard _card;
  Ref<Label> _textButtonOk;
  Ref<Button> _buttonOk;
  Ref<Button> _buttonADS;
  Ref<Button> _buttonSelect;
  Ref<KzView> _viewGotReady;
  int32_t _rouleteADSAttemptsCount = 2;
  std::shared_ptr<ReferencePriceAds> _anotherReward;
  std::string _stringOkKey = "caption_ok";
  std::string _stringAgainKey = "label_again";

  Ref<SoundEventsContainerMono> _soundContainer;
  std::string _lootBoxOpenSound = "car";
  std::string _commonRareSound = "stock";
  std::string _legendRareSound = "legendary";
  std::string _newCarGotSound = "new";
  std::string _defaultGotSound = "money";
  std::string _arrowCrossSound = "roulette";

  Subscriptions _subscriptions;
};

}  // namespace vantor
