#pragma once

#include "engine/platform/input.h"
#include "foundations/statics/static_behaviour.h"

namespace vantor {

// Saves the picture to "Screenshots" in the data folder, on a key or on a touch of several fingers.
class ScreenshotMaker : public StaticBehaviour {
 public:
  vantor::StaticType StaticType() const override { return vantor::StaticType::ScreenshotMaker; }

  void MakeScreen();

  void Describe(Fields& fields) override;

 private:
  void HandleUpdate() override;
  bool IsAskedFor() const;

  Key _keyCode = Key::F3;
  int32_t _touchesCount = 5;
};

}  // namespace vantor
