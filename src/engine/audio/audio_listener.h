#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Where sounds are heard from; it belongs on the camera. Without one, nothing is spatial.
class AudioListener : public Component {
 public:
  // The one that was enabled last, of those that still are.
  static Ref<AudioListener> Active();

 private:
  void HandleEnable() override;
  void HandleDisable() override;
};

}  // namespace vantor
