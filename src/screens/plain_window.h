#pragma once

#include "ui/windows/window.h"

namespace vantor {

// A window whose layout says all there is to say.
class PlainWindow : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;
};

}  // namespace vantor
