#pragma once

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class Image;
class Label;
class WarningMessageData;

// A short message that shows over any page for a moment.
class WindowWarning : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;
  // An empty message is logged and changes nothing.
  void Refresh(const WarningMessageData& data);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> _icon;
  Ref<Label> _message;
};

// Fills the warning from the page's parameters.
class WindowWarningPresenter : public WindowPresenter {
 public:
  explicit WindowWarningPresenter(const Ref<WindowWarning>& view)
      : WindowPresenter(view), _window(view) {}

  void AfterShow(const ValueList& parameters) override;

 private:
  Ref<WindowWarning> _window;
};

}  // namespace vantor
