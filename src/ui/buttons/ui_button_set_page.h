#pragma once

#include <vector>

#include "ui/buttons/ui_button_base.h"

namespace vantor {

class IWindowsService;

// A button that asks for a page.
class UIButtonSetPage : public UIButtonBase {
 public:
  // Without this, it asks the game's windows service.
  void Construct(const Ref<IWindowsService>& windowsService) { _windowsService = windowsService; }

  void OnTweenComplete() override;
  void Describe(Fields& fields) override;

 private:
  Ref<IWindowsService> _windowsService;
  Page _page = Page::None;
  // The page's parameter is the current page with sendLastPage, or else this one unless None.
  Page _returningPage = Page::None;
  bool _sendLastPage = false;
  std::vector<Page> _ignorPages;
};

}  // namespace vantor
