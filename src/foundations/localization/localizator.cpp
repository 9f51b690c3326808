/*
 * Puts translated texts on labels when their component starts. Localizator does so at once, with
 * whatever Translate then gives, while LocalizatorRichText runs a task that waits for a
 * localization service, reports labels listed twice and then calls Translate.
 */
#include "foundations/localization/localizator.h"

#include <algorithm>

#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "foundations/localization/translate.h"

namespace vantor {
namespace {

bool HasLocalizer() { return static_cast<bool>(ExtensionMethods::Localization()); }

}  // namespace

VANTOR_CONTENT_TYPE(Localizator);
VANTOR_CONTENT_TYPE(LocalizatorRichText);

void LocalizationLabel::Localize() const { text->SetText(ExtensionMethods::Translate(key)); }

void LocalizationLabel::Describe(Fields& fields) {
  fields("key", key);
  fields("text", text);
}

// This hides the base method and does not override it, so the check runs only when called through
// this type. The vector in LocalizatorRichText holds this type, which is why its loop gets here.
void LocalizationLabelRichText::Localize() const {
  if (!text) return Log::Error(Format("Text field for key '{0}' was not found!", key));
  LocalizationLabel::Localize();
}

void Localizator::Describe(Fields& fields) { fields("labels", _labels); }

void Localizator::HandleStart() {
  for (const LocalizationLabel& label : _labels) label.Localize();
}

void LocalizatorRichText::Translate() const {
  for (const LocalizationLabelRichText& label : _labels) label.Localize();
}

void LocalizatorRichText::Describe(Fields& fields) {
  fields("labels", _labels);
  fields("Description", _description);
}

// The task belongs to _tasks, so HandleDestroy can cancel a wait that is still pending before the
// labels go away.
void LocalizatorRichText::HandleStart() { _tasks.Run(WaitForLocalizerAndTranslate()); }

Task<> LocalizatorRichText::WaitForLocalizerAndTranslate() {
  // A wait takes at least a frame, for which a new window would show untranslated labels.
  if (!HasLocalizer()) co_await WaitUntil(&HasLocalizer);

  for (const LocalizationLabelRichText& label : _labels) {
    // Missing labels are passed over here because Translate logs them with their key.
    if (!label.text) continue;
    // A repeat is reported but still translated: for labels A, B, A the third entry is logged, and
    // A ends up with that entry's text.
    if (std::ranges::count(_tranlated, label.text) > 0) {
      Log::Error(Format("Label {0} is already localized!!!", label.text->GetNode().Name()));
    } else {
      _tranlated.push_back(label.text);
    }
  }
  Translate();
}

}  // namespace vantor
