#include "sdk/stand_ins/overlays/modal_overlay.h"

namespace vantor {

void ModalOverlay::Close(bool outcome) {
  if (!GetNode().IsActive()) return;
  GetNode().SetActive(false);
  Destroy(&GetNode());
  OnClosed.Raise(outcome);
}

}  // namespace vantor
