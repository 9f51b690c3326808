#include "sdk/stand_ins/overlays/sample_dialog.h"

#include "engine/canvas/text/label.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SampleDialog);

void SampleDialog::SetText(std::string text) { _text->SetText(std::move(text)); }

void SampleDialog::Describe(Fields& fields) {
  fields("text", _text);
  fields.Operation("Accept", [this] { Close(true); });
  fields.Operation("Reject", [this] { Close(false); });
}

}  // namespace vantor
