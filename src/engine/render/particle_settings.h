#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/curve.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace vantor {

class Fields;
class Mesh;
class Random;
class Source;
class Value;

enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
VANTOR_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box);

// World particles stay behind as the emitter moves, and local ones move and scale with it. Those of
// the interface are local ones that no camera sees.
enum class ParticleSpace { World, Local, Interface };
VANTOR_ENUM(ParticleSpace, World, Local, Interface);

enum class ParticleFacing { Camera, Ground, Velocity };
VANTOR_ENUM(ParticleFacing, Camera, Ground, Velocity);

// A value drawn anew for each particle. Authored as one number or as [min, max].
struct Spread {
  void ReadContent(const Source& source);
  Value StoreContent() const;
  float Draw(Random& random) const;

  float min = 0;
  float max = 0;
};

// A texture as a grid of frames, which a particle runs through over its life.
struct SpriteSheet {
  void Describe(Fields& fields);
  // The frame's texture coordinates; the position is its upper left corner.
  Rect FrameAt(float lifeFraction) const;

  int columns = 1;
  int rows = 1;
  // The one row that is played; without it, all are.
  std::optional<int> row;
  int cycles = 1;
};

// What a particle system emits and how that behaves. See docs/content.md for the fields.
struct ParticleSettings {
  void Describe(Fields& fields);

  bool playOnEnable = true;
  bool loop = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  int maxParticles = 200;

  ParticleSpace space = ParticleSpace::World;
  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box;

  Spread lifetime = {1, 1};
  Spread speed = {1, 1};
  Spread size = {1, 1};
  Spread rotation;
  Spread spin;
  std::vector<Color> colors;

  Vec3 gravity;
  float drag = 0;
  Curve sizeOverLife;
  Curve alphaOverLife;
  std::optional<Color> endColor;

  ParticleFacing facing = ParticleFacing::Camera;
  float stretch = 0;
  SpriteSheet sheet;
  std::shared_ptr<Mesh> mesh;
};

}  // namespace vantor
