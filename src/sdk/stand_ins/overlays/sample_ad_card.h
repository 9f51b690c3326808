#pragma once

#include "sdk/stand_ins/overlays/modal_overlay.h"

namespace vantor {

class Image;
class Label;

// A full-screen sample ad that counts down and can be closed at any time. Its buttons call the
// operations "Click" and "Close".
class SampleAdCard : public ModalOverlay {
 public:
  Event<> OnClicked;

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override { ShowProgress(); }

 private:
  void HandleUpdate() override;

  bool IsFinished() const { return _elapsed >= _seconds; }
  void ShowProgress();

  float _seconds = 0;
  Ref<Label> _countdown;
  Ref<Image> _progress;
  Ref<Node> _whilePlaying;
  Ref<Node> _whenFinished;
  float _elapsed = 0;
};

}  // namespace vantor
