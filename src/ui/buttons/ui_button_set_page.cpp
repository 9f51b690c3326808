/*
 * Asks the windows service for a page once the press effect ends or the shortcut key is pressed,
 * unless the current page is one of those to ignore.
 */
#include "ui/buttons/ui_button_set_page.h"

#include <algorithm>

#include "engine/content/content.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIButtonSetPage);

void UIButtonSetPage::OnTweenComplete() {
  // Comes first, so the click sound plays even when the current page is ignored below.
  UIButtonBase::OnTweenComplete();
  IWindowsService& windows = _windowsService ? *_windowsService : *IWindowsService::Instance;
  const Page current = windows.CurrentPage();
  if (std::find(_ignorPages.begin(), _ignorPages.end(), current) != _ignorPages.end()) return;

  // _sendLastPage wins over _returningPage when both are set; with neither, the page is asked for
  // without a parameter.
  if (_sendLastPage) return windows.OnRequestPage(_page, {current});
  if (_returningPage != Page::None) return windows.OnRequestPage(_page, {_returningPage});
  windows.OnRequestPage(_page);
}

void UIButtonSetPage::Describe(Fields& fields) {
  UIButtonBase::Describe(fields);
  fields("page", _page);
  fields("returningPage", _returningPage);
  fields("sendLastPage", _sendLastPage);
  fields("ignorPages", _ignorPages);
}

}  // namespace vantor
