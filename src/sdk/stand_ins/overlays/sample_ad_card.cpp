#include "sdk/stand_ins/overlays/sample_ad_card.h"

#include <cmath>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SampleAdCard);

void SampleAdCard::Describe(Fields& fields) {
  fields("seconds", _seconds);
  fields("countdown", _countdown);
  fields("progress", _progress);
  fields("whilePlaying", _whilePlaying);
  fields("whenFinished", _whenFinished);
  fields.Operation("Click", [this] { OnClicked.Raise(); });
  fields.Operation("Close", [this] { Close(IsFinished()); });
}

void SampleAdCard::HandleUpdate() {
  if (IsFinished()) return;
  _elapsed += Time::UnscaledDelta();
  ShowProgress();
}

void SampleAdCard::ShowProgress() {
  _whilePlaying->SetActive(!IsFinished());
  _whenFinished->SetActive(IsFinished());
  if (IsFinished()) return;

  _countdown->SetText(RealToText(std::ceil(_seconds - _elapsed)));
  _progress->SetFillAmount(1 - _elapsed / _seconds);
}

}  // namespace vantor
