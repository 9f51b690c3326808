#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "foundations/types/page.h"

namespace vantor {

class IWindowsService;
class UIMain;
class Window;
class WindowPresenter;
class WindowsConfig;

// The page router. It creates each window on first need and keeps it for the whole launch.
class UIMainPresenter {
 public:
  UIMainPresenter(const Ref<UIMain>& view, IWindowsService& windowsService,
                  const std::shared_ptr<WindowsConfig>& config);
  ~UIMainPresenter();

  // Hides what the page does not list, then shows the rest. A window that is on both pages stays as
  // it is and does not get the parameters.
  void ChangePage(Page page, const ValueList& parameters);
  // Shows a page's windows over the current ones for some seconds.
  Task<> ChangePageAdditionalByTimer(Page page, float time, ValueList parameters);

  // Off with a time above 0 lasts that long. Any call ends the timer of the one before.
  void SetInputState(bool state, float time, const std::string& debugKey = {});

  std::unique_ptr<WindowPresenter> CreatePresenter(Page page, const Ref<Window>& windowTemplate);
  void EnablePage(const ValueList& parameters, WindowPresenter& presenter);
  void DisablePage(WindowPresenter& presenter);
  void DisablePage(WindowPresenter& presenter, const Ref<Window>& window);
  void OnUIDisabledHandler();

  void Dispose() { _uiDisabled = {}; }

 private:
  // Null when the view gives none.
  WindowPresenter* PresenterOf(Page page, const Ref<Window>& windowTemplate);
  Task<> OffInputTemporary(float time);

  Ref<UIMain> _view;
  std::map<Page, std::vector<Ref<Window>>> _windows;
  std::map<const Window*, std::unique_ptr<WindowPresenter>> _templateToPresenter;
  // Shown by ChangePage and not hidden since.
  std::vector<WindowPresenter*> _enabled;

  Subscription _uiDisabled;
  Subscription _pageHide;
  TaskScope _inputLock;
};

}  // namespace vantor
