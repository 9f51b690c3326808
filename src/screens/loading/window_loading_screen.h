#pragma once

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class Image;
class Label;
class Slider;

// The first thing on screen: it covers the start-up and shows how much of the saves has been read.
class WindowLoadingScreen : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;
  virtual void LoadingProgress(float percent);

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleDestroy() override;

 private:
  // Each may be absent.
  Ref<Slider> _slider;
  Ref<Image> _fill;
  Ref<Label> _percent;
  Ref<Image> _background;
};

// Feeds the loading screen its progress, and reports when it has gone.
class WindowLoadingPresenter : public WindowPresenter {
 public:
  explicit WindowLoadingPresenter(const Ref<WindowLoadingScreen>& view);

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  Subscription _progress;
};

}  // namespace vantor
