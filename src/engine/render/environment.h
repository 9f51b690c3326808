#pragma once

#include "engine/core/math.h"

namespace vantor {

class Fields;

// Light from all around, as it reaches surfaces that face up, sideways and down.
struct AmbientLight {
  void Describe(Fields& fields);

  Color sky = kWhite;
  Color equator = kWhite;
  Color ground = kWhite;
};

// The light of the "Preview" shader. Its rotation is relative to the camera.
struct StudioLight {
  void Describe(Fields& fields);

  AmbientLight ambient;
  Color color = kBlack;
  Quat rotation;
};

// The scene's ambient light and fog. It starts as "Engine/Environment" has it.
struct Environment {
  static Environment& Current();

  void Describe(Fields& fields);

  AmbientLight ambient;
  Color fogColor = kWhite;
  // Distances in front of the camera. There is no fog unless the end lies beyond the start.
  float fogStart = 0;
  float fogEnd = 0;
  StudioLight studio;
};

}  // namespace vantor
