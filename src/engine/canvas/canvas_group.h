#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

// Fades everything on and below its node, and can take it all out of input.
class CanvasGroup : public Component {
 public:
  // Has no bearing on input.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  // When false, pointers pass through to whatever lies behind.
  bool BlocksInput() const { return _blocksInput; }
  void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

  // When false, the controls below still catch pointers but do not act.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _blocksInput = true;
  bool _isInteractable = true;
};

}  // namespace vantor
