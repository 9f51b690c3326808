/*
 * Puts a translated text and an optional picture into the warning window. WindowWarningPresenter
 * lets the base class handle the show first, then takes the message data from the page's
 * parameters and passes it to WindowWarning. Missing data stops in the presenter and an empty text
 * in the window, so both cases leave the label and icon untouched.
 */
#include "screens/warnings/window_warning.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundations/extensions/typed_reads.h"
#include "services/warnings/warning_errors.h"
#include "services/warnings/warning_message_data.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowWarning);

std::unique_ptr<WindowPresenter> WindowWarning::GetPresenter() {
  return std::make_unique<WindowWarningPresenter>(this);
}

void WindowWarning::Refresh(const WarningMessageData& data) {
  if (data.TranslatedMessage().empty()) {
    return Log::Exception(InvalidWarningWindowConfiguration("Invalid warning message"));
  }
  _message->SetText(data.TranslatedMessage());
  // A message without a sprite switches the icon's node off, and the next one with a sprite
  // switches it on again.
  _icon->GetNode().SetActive(data.MessageSprite() != nullptr);
  _icon->SetSprite(data.MessageSprite());
}

void WindowWarning::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("icon", _icon);
  fields("message", _message);
}

void WindowWarningPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  const auto data = ExtensionMethods::Get<std::shared_ptr<WarningMessageData>>(parameters);
  if (!data) {
    return Log::Exception(
        InvalidWarningWindowConfiguration("Invalid warning window message data "));
  }
  _window->Refresh(*data);
}

}  // namespace vantor
