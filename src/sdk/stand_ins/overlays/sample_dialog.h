#pragma once

#include <string>

#include "sdk/stand_ins/overlays/modal_overlay.h"

namespace vantor {

class Label;

// A stand-in's form. Its buttons call the operations "Accept" and "Reject".
class SampleDialog : public ModalOverlay {
 public:
  void SetText(std::string text);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _text;
};

}  // namespace vantor
