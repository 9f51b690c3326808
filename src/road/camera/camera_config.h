#pragma once

#include "engine/core/math.h"
#include "foundations/static_config.h"

namespace vantor {

// How the gameplay camera follows and zooms.
struct CameraConfig : StaticConfig {
  void Describe(Fields& fields) override;

  // The share of the remaining distance that is covered each second.
  float Speed = 10;
  // How far ahead of the car the rig aims.
  float Offset = 3;

  // The camera's places relative to the rig, and the seconds that it takes to reach them.
  Vec3 DefaultPosition;
  Vec3 ZoomInPosition;
  Vec3 ZoomOutPosition;
  float ZoomInDuration = 0;
  float ZoomOutDuration = 0;
};

}  // namespace vantor
