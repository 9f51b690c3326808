/*
 * Reads and stores the settings of a particle system, and turns a particle's share of life into a
 * frame of its sprite sheet.
 */
#include "engine/render/particle_settings.h"

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace vantor {

void Spread::ReadContent(const Source& source) {
  // [2, 5] gives a min of 2 and a max of 5; a plain 3 gives 3 for both.
  if (source.Json().Try<ListPtr>()) {
    Vec2 ends;
    ReadPlain(source, ends);
    *this = {ends.x, ends.y};
  } else {
    ReadPlain(source, min);
    max = min;
  }
}

Value Spread::StoreContent() const { return StoreField(Vec2(min, max)); }

float Spread::Draw(Random& random) const { return random.Range(min, max); }

void SpriteSheet::Describe(Fields& fields) {
  fields("columns", columns);
  fields("rows", rows);
  fields("row", row);
  fields("cycles", cycles);
}

Rect SpriteSheet::FrameAt(float lifeFraction) const {
  // At least one column and row, or the divisions and the remainder below would divide by zero.
  const glm::ivec2 grid = glm::max(glm::ivec2(columns, rows), 1);
  const int frameCount = row ? grid.x : grid.x * grid.y;
  // The remainder starts the sheet again for each cycle. On a 4 by 2 grid with one cycle, 0.6 of a
  // life gives 4.8, so frame 4: column 0, row 1, at (0, 0.5). Zero cycles hold frame 0.
  const int frame = Truncate(lifeFraction * std::max(cycles, 0) * frameCount) % frameCount;
  const Vec2 cell(frame % grid.x, row ? Clamp(*row, 0, grid.y - 1) : frame / grid.x);
  return {cell / Vec2(grid), 1.0f / Vec2(grid)};
}

void ParticleSettings::Describe(Fields& fields) {
  fields("playOnEnable", playOnEnable);
  fields("loop", loop);
  fields("delay", delay);
  fields("duration", duration);
  fields("burst", burst);
  fields("rate", rate);
  fields("ratePerUnit", ratePerUnit);
  fields("maxParticles", maxParticles);

  fields("space", space);
  fields("shape", shape);
  fields("radius", radius);
  fields("angle", angle);
  fields("box", box);

  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("colors", colors);

  fields("gravity", gravity);
  fields("drag", drag);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("endColor", endColor);

  fields("facing", facing);
  fields("stretch", stretch);
  fields("sheet", sheet);
  fields("mesh", mesh);
}

}  // namespace vantor
