/*
 * Lets the presenter run a won level's result window: presses go out as events, while texts and
 * button states come in through methods and the public labels.
 */
#pragma once

#include <memory>
#include <vector>

#include "screens/menu/level_disabler.h"
#include "ui/windows/window.h"

namespace vantor {

class Label;
class ReferencePriceAds;

// Shows what a won level pays, and offers to double it for an ad.
class WindowResultVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  Event<> OnOkClicked;
  Event<ReferencePriceAds&> OnX2Clicked;

  void Show(int64_t levelIndex);
  void OkClickHandler();
  void SetButtonsEnabled(bool isEnabled);
  void SetX2Enabled(bool isEnabled);

  void Describe(Fields& fields) override;

  // Public because the presenter's count-up writes the running numbers straight into these labels.
  Ref<Label> rewardText;
  Ref<Label> bonusText;
  Ref<Node> bonusParent;

 protected:
  void HandleStart() override;

 private:
  Ref<Label> _levelText;
  Ref<Button> _backButton;
  Ref<Button> _okButton;
  Ref<Button> _x2Button;
  // Handed to the listeners of OnX2Clicked, who pay it to start the ad.
  std::shared_ptr<ReferencePriceAds> _priceX2Ads;
  std::vector<LevelDisabler> _disablers;

  Subscriptions _subscriptions;
};

}  // namespace vantor
