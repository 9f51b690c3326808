#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Makes the image on its node show what the showroom's camera sees.
class PreviewPicture : public Component {
 protected:
  void HandleEnable() override;
};

}  // namespace vantor
