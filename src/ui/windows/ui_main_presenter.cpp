/*
 * Turns a requested page into windows shown and hidden. The constructor turns the config into a
 * list of templates for each page, and PresenterOf makes a presenter the first time a template is
 * needed. ChangePage compares the new page's presenters with `_enabled` and sends only the
 * difference through DisablePage and EnablePage, which keep `_enabled` and the view's Enabled in
 * step. The windows service's events reach the same DisablePage when a window is to be hidden
 * alone.
 */
#include "ui/windows/ui_main_presenter.h"

#include "engine/canvas/input/event_system.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/windows/ui_main.h"
#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"
#include "ui/windows/windows_config.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

UIMainPresenter::UIMainPresenter(const Ref<UIMain>& view, IWindowsService& windowsService,
                                 const std::shared_ptr<WindowsConfig>& config)
    : _view(ServiceExtensions::ThrowIfNull(view)),
      _uiDisabled(windowsService.OnUIDisabled.Add(this, &UIMainPresenter::OnUIDisabledHandler)),
      _pageHide(windowsService.OnPageHide.Add(
          [this](WindowPresenter& presenter, const Ref<Window>& window) {
            DisablePage(presenter, window);
          })) {
  for (const WindowSettings& settings : Require(config).Windows) {
    // A window with the pages Base and Battle goes on both lists as the same template, so both
    // pages later find the same presenter.
    for (const Page page : settings.Pages) _windows[page].push_back(settings.Window);
  }
}

// Defined here because the map's unique_ptr needs the complete WindowPresenter, which the header
// only declares.
UIMainPresenter::~UIMainPresenter() = default;

void UIMainPresenter::ChangePage(Page page, const ValueList& parameters) {
  if (page == Page::None) return;
  const auto templates = _windows.find(page);
  if (templates == _windows.end()) {
    Log::Error(ExtensionMethods::Color(Format("Has no {0} page in Windows", page), LogColor::kRed));
    return;
  }

  // A window that closed of its own accord needs no hiding.
  std::erase_if(_enabled, [](const WindowPresenter* presenter) {
    return !presenter->View() || !presenter->View()->GetNode().IsActiveInHierarchy();
  });
  std::erase_if(_view->Enabled, [](const Ref<Window>& window) {
    return !window || !window->GetNode().IsActiveInHierarchy();
  });

  // A copy, because DisablePage erases from `_enabled` during the loop below. With A and B shown
  // and a page of B and C, B is struck from this list and left alone, A is hidden and C is shown.
  std::vector<WindowPresenter*> toHide = _enabled;
  std::vector<WindowPresenter*> toShow;
  for (const Ref<Window>& windowTemplate : templates->second) {
    WindowPresenter* presenter = PresenterOf(page, windowTemplate);
    if (presenter && std::erase(toHide, presenter) == 0) toShow.push_back(presenter);
  }
  for (WindowPresenter* presenter : toHide) DisablePage(*presenter);
  for (WindowPresenter* presenter : toShow) EnablePage(parameters, *presenter);
}

// Takes the parameters by value, since the coroutine outlives the call. These windows skip
// EnablePage and so are not in `_enabled`: ChangePage does not count them as shown.
Task<> UIMainPresenter::ChangePageAdditionalByTimer(Page page, float time, ValueList parameters) {
  if (page == Page::None || !_windows.contains(page)) co_return;

  std::vector<Ref<WindowPresenter>> shown;
  for (const Ref<Window>& windowTemplate : _windows.at(page)) {
    if (WindowPresenter* presenter = PresenterOf(page, windowTemplate)) {
      shown.emplace_back(presenter);
      presenter->RequestShow(parameters);
    }
  }
  co_await WaitSeconds(time);
  for (const Ref<WindowPresenter>& presenter : shown) {
    if (presenter && presenter->View()) presenter->RequestHide();
  }
}

void UIMainPresenter::SetInputState(bool state, float time, const std::string&) {
  // Comes first, or an old timer would cut a new lock short: off for 5 seconds, then again for 5
  // after 3 more, must last until second 8, not 5.
  _inputLock.CancelAll();
  if (!_view->EventSystem()) return;
  _view->EventSystem()->SetEnabled(state);
  if (!state && time > 0) _inputLock.Run(OffInputTemporary(time));
}

std::unique_ptr<WindowPresenter> UIMainPresenter::CreatePresenter(
    Page, const Ref<Window>& windowTemplate) {
  return Instantiate(windowTemplate, {_view->Root()})->GetPresenter();
}

void UIMainPresenter::EnablePage(const ValueList& parameters, WindowPresenter& presenter) {
  presenter.SetActive(true);
  _view->Enabled.push_back(presenter.View());
  // On both lists before RequestShow, so a hide raised during the show finds the window there to
  // remove.
  _enabled.push_back(&presenter);
  presenter.RequestShow(parameters);
}

void UIMainPresenter::DisablePage(WindowPresenter& presenter) {
  DisablePage(presenter, presenter.View());
}

void UIMainPresenter::DisablePage(WindowPresenter& presenter, const Ref<Window>& window) {
  presenter.RequestHide();
  std::erase(_enabled, &presenter);
  std::erase(_view->Enabled, window);
}

void UIMainPresenter::OnUIDisabledHandler() { _view->OnDisableUI(); }

WindowPresenter* UIMainPresenter::PresenterOf(Page page, const Ref<Window>& windowTemplate) {
  // Keyed by the template's address, not by the page or by the copy made from it.
  std::unique_ptr<WindowPresenter>& presenter = _templateToPresenter[windowTemplate.Get()];
  if (!presenter) presenter = CreatePresenter(page, windowTemplate);
  return presenter.get();
}

Task<> UIMainPresenter::OffInputTemporary(float time) {
  co_await WaitSeconds(time);
  _view->EventSystem()->SetEnabled(true);
}

}  // namespace vantor
