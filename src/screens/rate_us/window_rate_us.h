#pragma once

#include <string>
#include <vector>

#include "ui/buttons/ui_button_base.h"
#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class Image;

// Asks for one to five stars. The rating is read from how many star images are active, so the
// animator must activate the first "index" of them and deactivate the rest.
class WindowRateUs : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // The first two come after the press effect.
  Event<> OnOkClicked;
  Event<> OnCancelTweened;
  Event<> OnCancelClicked;

  void Reset();
  void AnimateStarClick(int32_t count);
  int32_t GetStarsCount() const;

  void Describe(Fields& fields) override;

  int32_t SoundOnButtonClick = kClickSoundId;
  // The store's page on Android, and everywhere else.
  std::string PlayGoogleUrl;
  std::string ITunesUrl;

 protected:
  void HandleWake() override;

 private:
  void EnableStars(int32_t count);
  void SetOkInteractable(bool isInteractable);

  std::vector<Ref<Button>> _stars;
  std::vector<Ref<Image>> _rateStars;
  Ref<Button> _okButton;
  Ref<Button> _okButtonBorder;
  Ref<Button> _cancelButton;
  Ref<Button> _cancelButtonScreen;

  Subscriptions _subscriptions;
};

// Reports the rating, and sends the player on to the store.
class WindowRateUsPresenter : public WindowPresenter {
 public:
  explicit WindowRateUsPresenter(const Ref<WindowRateUs>& view);

  // Takes the reason why it is shown.
  void AfterShow(const ValueList& parameters) override;
  void Dispose() override;

 private:
  void OkHandler();
  void CancelHandler();

  Ref<WindowRateUs> _window;
  std::string _showReason;

  Subscriptions _subscriptions;
};

}  // namespace vantor
