#pragma once

#include <memory>

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class Image;
class Label;
class ReferencePriceAds;

// Shows how far the player got before the crash, and for a few seconds may offer a revive.
class WindowFailVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  Event<ReferencePriceAds&> OnReviveClicked;
  Event<> OnRestartClicked;

  void Show(int32_t percent, bool offersRevive);
  void SetButtonsInteractable(bool isInteractable);
  void SetReviveInteractable(bool isInteractable);
  void HideRevive();

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  Task<> CountDown();

  Ref<Label> _completedText;
  Ref<Button> _okButton;
  Ref<Button> _reviveButton;
  Ref<Image> _reviveProgress;
  Ref<Node> _reviveParent;
  float _reviveTime = 5;
  std::shared_ptr<ReferencePriceAds> _reviveAds;
  Ref<Node> _tapText;

  Subscriptions _subscriptions;
};

// Relays the player's choice to the windows service.
class WindowFailPresenter : public WindowPresenter {
 public:
  explicit WindowFailPresenter(const Ref<WindowFailVantor>& view);

  // Takes the driven fraction of the level.
  void AfterShow(const ValueList& parameters) override;
  void Dispose() override;

 private:
  void ReviveHandler(ReferencePriceAds& price);
  void ReviveAnswered(bool wasWatched);
  void RestartHandler();

  Ref<WindowFailVantor> _window;
  bool _hadReviveButton = false;
  // Once for each showing: an ad's answer can come after OK was pressed.
  bool _hasChosen = false;

  Subscriptions _subscriptions;
};

}  // namespace vantor
