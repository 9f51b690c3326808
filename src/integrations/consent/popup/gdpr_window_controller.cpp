#include "integrations/consent/popup/gdpr_window_controller.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/input/event_system.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "integrations/consent/popup/popup_blocks.h"
#include "integrations/consent/text/unicode_to_kruti.h"

namespace vantor {

VANTOR_CONTENT_TYPE(GDPRWindowController);

namespace {

// Long enough for the layout to settle.
constexpr int kHiddenFrames = 4;

// Scripts with fine strokes get lighter outlines, and Thai needs larger type.
const Color kFineLinkOutline{27 / 255.0f, 81 / 255.0f, 232 / 255.0f, 128 / 255.0f};
const Color kFineAcceptOutline{56 / 255.0f, 165 / 255.0f, 36 / 255.0f, 1};
constexpr float kThaiSize = 80;
constexpr float kThaiDescriptionSize = 60;

}  // namespace

std::string GDPRWindowController::ToOneLine(const std::string& input) {
  std::vector<std::string> lines = Split(input, '\n');
  for (std::string& line : lines) line = std::string(Trim(line));
  return Join(lines, " ");
}

void GDPRWindowController::Initialize(std::function<void(bool)> onClose,
                                      const GDPRWindowContents& contents) {
  _onClose = std::move(onClose);
  _isClosed = false;
  _accepted = false;

  _headerBlockController->Setup(contents.companyLogo, contents.topImage);
  SetUpTexts(contents);
  SetUpScript(contents);
  SetUpInput(contents);
  StopAllRoutines();
  StartRoutine(Reveal());
}

void GDPRWindowController::Accept() {
  _accepted = true;
  Close();
}

void GDPRWindowController::Close() {
  if (!std::exchange(_isClosed, true) && _onClose) _onClose(_accepted);
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
  _clicks += _acceptButton->OnClick.Add(std::move(onConfirmed));
}

void GDPRWindowController::SetUpTexts(const GDPRWindowContents& contents) {
  _headerText->SetText(contents.headerText);
  _gdprText->SetText(contents.mainText);
  _termsText->SetText(ToOneLine(contents.termsButton));
  _privacyText->SetText(ToOneLine(contents.privacyButton));
  _acceptText->SetText(contents.accept);
  if (contents.goesOverflow) _gdprText->SetWraps(false);
  if (_isoIosText && Platform::Current().IsDevelopmentBuild())
    _isoIosText->GetNode().SetActive(false);
}

void GDPRWindowController::SetUpScript(const GDPRWindowContents& contents) {
  const auto& font = contents.isThai ? _thaiFont : _defaultFont;
  _gdprText->SetFont(font);
  for (const auto& label : {_headerText, _termsText, _privacyText, _acceptText}) {
    label->SetFont(contents.isHindi ? _hindiFontChankaya : font);
    if (contents.isHindi) label->SetText(UnicodeToKruti::Convert(label->Text()));
  }

  if (contents.isHindi) {
    _gdprText->GetNode().SetActive(false);
    _hindiBlockController->GetNode().SetActive(true);
    _hindiBlockController->SetCompanyName(contents.companyName);
  } else if (contents.isThai) {
    _headerText->SetMaxAutoSize(kThaiSize);
    _gdprText->SetMaxAutoSize(kThaiDescriptionSize);
    _acceptText->SetMaxAutoSize(kThaiSize);
    _termsText->SetFontSize(kThaiSize);
    _privacyText->SetFontSize(kThaiSize);
  }

  if (contents.isHindi || contents.isThai || contents.isArabic) {
    _termsText->SetOutline(0.3f, kFineLinkOutline);
    _privacyText->SetOutline(0.3f, kFineLinkOutline);
    _acceptText->SetOutline(1, kFineAcceptOutline);
  }
}

void GDPRWindowController::SetUpInput(const GDPRWindowContents& contents) {
  const auto opener = [](std::string link) {
    return [link] { Platform::Current().OpenLink(link); };
  };
  _clicks.Clear();
  _clicks += _acceptButton->OnClick.Add(this, &GDPRWindowController::Accept);
  _clicks += _termsButton->OnClick.Add(opener(contents.linkTerms));
  _clicks += _privacyButton->OnClick.Add(opener(contents.linkPrivacy));

  _eventSystem->SetEnabled(false);
  const auto others = Scene::Root().GetComponentsInChildren<EventSystem>();
  _eventSystem->SetEnabled(
      std::ranges::none_of(others, [](const auto& other) { return other->IsEnabled(); }));
}

Task<> GDPRWindowController::Reveal() {
  _canvasGroup->SetAlpha(0);
  for (int frame = 0; frame < kHiddenFrames; ++frame) co_await NextFrame();
  _canvasGroup->SetAlpha(1);
}

void GDPRWindowController::Describe(Fields& fields) {
  fields("headerText", _headerText);
  fields("gdprText", _gdprText);
  fields("termsText", _termsText);
  fields("privacyText", _privacyText);
  fields("acceptText", _acceptText);
  fields("acceptButton", _acceptButton);
  fields("termsButton", _termsButton);
  fields("privacyButton", _privacyButton);
  fields("eventSystem", _eventSystem);
  fields("thaiFont", _thaiFont);
  fields("hindiFontChankaya", _hindiFontChankaya);
  fields("defaultFont", _defaultFont);
  fields("headerBlockController", _headerBlockController);
  fields("hindiBlockController", _hindiBlockController);
  fields("isoIosText", _isoIosText);
  fields("canvasGroup", _canvasGroup);
}

}  // namespace vantor
