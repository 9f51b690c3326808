/*
 * Gives a window without logic of its own the base presenter, unchanged.
 */
#include "screens/plain_window.h"

#include "engine/content/content.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PlainWindow);

std::unique_ptr<WindowPresenter> PlainWindow::GetPresenter() {
  return std::make_unique<WindowPresenter>(this);
}

}  // namespace vantor
