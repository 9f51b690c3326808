/*
 * Simulates particles and hands them to the draw list, or to a 2D batch if they belong to the
 * interface. Each late update moves the living ones and then emits, so a new particle is first
 * drawn where it was born. Restart sets up the clock, the burst and the owed fraction that Emit
 * works from, and Spawn fills in each particle from random draws. World particles are stored in
 * world coordinates and the others in the node's, a difference that ToWorld settles when drawing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/render/batch_2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ParticleSystem);

namespace {

// An emitter that goes further than this in one frame was put there, and did not travel.
constexpr float kMaxTravel = 20;

// Callers multiply by the result, so an empty curve changes nothing.
float EvaluateOrOne(const Curve& curve, float time) {
  return curve.IsEmpty() ? 1 : curve.Evaluate(time);
}

}  // namespace

void ParticleSystem::Play() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->_isEmitting = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->_particles.clear();
  }
}

void ParticleSystem::DrawFlat(Batch2D& batch, const Mat4& worldToPicture, float alpha) const {
  const auto& material = SharedMaterial();
  if (!material) return;
  // Takes stored positions to the world and on to pixels; the corners' depth is then dropped.
  const Mat4 matrix = worldToPicture * ToWorld();
  const Color tint = material->Color() * kWhite.WithAlpha(alpha);
  const auto blend =
      material->Blend() == BlendMode::Additive ? Batch2D::Blend::Additive : Batch2D::Blend::Alpha;

  for (const Particle& particle : _particles) {
    const auto corners = CornersOf(particle, matrix, kRight, kUp);
    const auto uvs = UvsOf(particle);
    const Pixel color = Pixel::From(ColorOf(particle) * tint);
    std::array<Vertex2D, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i], uvs[i], color};
    batch.AddQuads(material->MainTexture(), quad, blend);
  }
}

void ParticleSystem::Submit(DrawList& list) {
  // Interface particles reach the screen through DrawFlat alone.
  if (_particles.empty() || IsInInterface()) return;
  _settings.mesh ? SubmitMeshes(list) : SubmitSprites(list);
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  _settings.Describe(fields);
}

// Draws of its own, so that how many particles there are never changes the game's.
void ParticleSystem::HandleWake() { _random.Seed(GetNode().Id()); }

void ParticleSystem::HandleEnable() {
  Renderer::HandleEnable();
  // Restarts this system alone, unlike Play, which reaches those below it too.
  if (_settings.playOnEnable) Restart();
}

void ParticleSystem::HandleDisable() {
  Renderer::HandleDisable();
  _isEmitting = false;
  _particles.clear();
}

// Nothing is emitted before this, so an effect may be played first and put in its place afterwards.
void ParticleSystem::HandleLateUpdate() {
  Move(Time::Delta());
  if (_isEmitting) Emit(Time::Delta());
}

void ParticleSystem::Restart() {
  _isEmitting = true;
  _isBurstDue = true;
  // The clock climbs from minus the delay, and emission begins once it reaches 0.
  _time = -_settings.delay;
  _owed = 0;
  // Otherwise the way from where it last emitted would count as travel.
  _lastPosition.reset();
}

void ParticleSystem::Move(float seconds) {
  // Decay by an exponential does not depend on the frame rate: a drag of 2 keeps 0.82 of the speed
  // over 0.1 seconds, whether in one step or two.
  const float speedKept = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + _settings.gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Those left have a life fraction below 1.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = GetNode().Position();
  Vec3 travel = position - _lastPosition.value_or(position);
  if (glm::length(travel) > kMaxTravel) travel = Vec3(0);
  // Recorded during the delay as well, so the first emission counts one frame's travel and not the
  // whole wait's.
  _lastPosition = position;

  // Time within the delay earns nothing. From -0.1, a step of 0.25 runs from 0 to 0.15, which at a
  // rate of 30 owes 4.5: four particles now, and half of one carried over.
  const float start = std::max(_time, 0.0f);
  _time += seconds;
  if (_time < 0) return;

  // Goes off once, until a restart or a new loop makes it due again.
  if (std::exchange(_isBurstDue, false)) {
    for (int i = 0; i < _settings.burst; ++i) Spawn(Vec3(0));
  }

  // Without looping, a long last frame earns only what is left of the duration.
  const float end = _settings.loop ? _time : std::min(_time, _settings.duration);
  _owed += _settings.rate * (end - start) + _settings.ratePerUnit * glm::length(travel);
  const int count = std::min(Truncate(_owed), _settings.maxParticles);
  // Keeps the fraction alone, so whole particles above the cap are dropped and not made up later.
  _owed -= std::floor(_owed);
  // Spread along the way, or a fast emitter would leave a clump for each frame.
  for (int i = 0; i < count; ++i) Spawn(-travel * (static_cast<float>(i) / count));

  if (_time < _settings.duration) return;
  // A looping system goes on with a new burst, and does not wait out the delay again.
  _isEmitting = _isBurstDue = _settings.loop;
  // A duration of 0 has nothing to wrap around; such a system, if looping, bursts on every update.
  _time = _settings.duration > 0 ? Repeat(_time, _settings.duration) : 0;
}

// The offset is in the world, and so applies only to particles that live there.
void ParticleSystem::Spawn(Vec3 offset) {
  // A full system skips the new particle and leaves the old ones alone.
  if (ParticleCount() >= _settings.maxParticles) return;
  Particle particle;
  particle.lifetime = _settings.lifetime.Draw(_random);
  // LifeFraction divides by the lifetime, so it must be above zero.
  if (particle.lifetime <= 0) return;

  // All draws share one seeded sequence, so reordering them changes how an effect looks.
  const Ray start = DrawStart();
  particle.position = start.origin;
  particle.velocity = start.direction * _settings.speed.Draw(_random);
  if (_settings.space == ParticleSpace::World) {
    particle.position = GetNode().ToWorld(particle.position) + offset;
    // Only rotated, so the node's scale does not change a world particle's speed.
    particle.velocity = GetNode().Rotation() * particle.velocity;
  }

  const auto& colors = _settings.colors;
  particle.color =
      colors.empty() ? kWhite : colors[_random.Range(0, static_cast<int32_t>(colors.size()))];
  particle.size = _settings.size.Draw(_random);
  particle.rotation = _settings.rotation.Draw(_random);
  particle.spin = _settings.spin.Draw(_random);
  particle.spinAxis = Normalized(_random.InsideUnitSphere());
  _particles.push_back(particle);
}

// In the emitter's own space, whose up axis the shapes point along.
Ray ParticleSystem::DrawStart() {
  Vec3 point = _random.InsideUnitSphere();
  const float turn = _random.Range(0.0f, 2 * kPi);
  // The interface is flat and stands upright.
  const Vec3 outward = IsInInterface() ? Vec3(std::cos(turn), std::sin(turn), 0)
                                       : Vec3(std::cos(turn), 0, std::sin(turn));
  if (IsInInterface()) point.z = 0;

  switch (_settings.shape) {
    case EmitterShape::Hemisphere:
      // Mirrors the lower half upwards, and then goes on as a sphere.
      point.y = std::abs(point.y);
      [[fallthrough]];
    case EmitterShape::Sphere:
      // The direction comes from the point before scaling, so a radius of 0 still sends particles
      // all ways.
      return {point * _settings.radius, Normalized(point)};
    case EmitterShape::Circle:
      return {outward * _settings.radius, outward};
    case EmitterShape::Cone: {
      // The square root spreads the points evenly over the disc: a draw of 0.25 gives 0.5, the
      // radius that holds a quarter of the area.
      const Vec3 aside = Vec3(outward.x, 0, outward.z) * std::sqrt(_random.Range(0.0f, 1.0f));
      // The tilt grows from none at the axis to the full angle at the rim: halfway out, an angle
      // of 25 tilts by 12.5 degrees.
      const float tilt = glm::length(aside) * _settings.angle * kDegreesToRadians;
      return {aside * _settings.radius, kUp * std::cos(tilt) + Normalized(aside) * std::sin(tilt)};
    }
    case EmitterShape::Box:
      // Centred on the emitter: a side of 4 runs from -2 to 2.
      for (int axis = 0; axis < 3; ++axis) point[axis] = _random.Range(-0.5f, 0.5f);
      return {point * _settings.box, kUp};
  }
  return {};
}

Mat4 ParticleSystem::ToWorld() const {
  return _settings.space == ParticleSpace::World ? Mat4(1) : GetNode().WorldMatrix();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * EvaluateOrOne(_settings.sizeOverLife, particle.LifeFraction());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = particle.LifeFraction();
  // Without an end colour it blends the particle's colour with itself, which leaves it as it is.
  Color color = Lerp(particle.color, _settings.endColor.value_or(particle.color), life);
  color.a *= EvaluateOrOne(_settings.alphaOverLife, life);
  return color;
}

std::array<Vec3, 4> ParticleSystem::CornersOf(const Particle& particle, const Mat4& matrix,
                                              Vec3 right, Vec3 up) const {
  // The length of the first column is the matrix's x scale. It serves both sides, so uneven
  // scaling does not distort a sprite.
  const float halfWidth = SizeOf(particle) * glm::length(Vec3(matrix[0])) * 0.5f;
  float halfHeight = halfWidth;
  float turn = particle.rotation * kDegreesToRadians;
  if (_settings.facing == ParticleFacing::Velocity) {
    // A w of 0 leaves out the translation, as a velocity has no place.
    const Vec3 velocity = matrix * Vec4(particle.velocity, 0);
    const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
    // Replaces the particle's own rotation and points its top along the motion as seen: moving
    // right turns it by -90 degrees.
    turn = std::atan2(-seen.x, seen.y);
    // A seen speed of 4 with a stretch of 0.5 adds 1 to the half height, so 2 to the length.
    halfHeight += glm::length(seen) * _settings.stretch * 0.5f;
  }

  const Vec3 center = matrix * Vec4(particle.position, 1);
  const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * halfWidth;
  const Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * halfHeight;
  return {center - across - along, center + across - along, center + across + along,
          center - across + along};
}

std::array<Vec2, 4> ParticleSystem::UvsOf(const Particle& particle) const {
  const Rect frame = _settings.sheet.FrameAt(particle.LifeFraction());
  const Vec2 min = frame.position;
  const Vec2 max = frame.Max();
  // In the order of CornersOf. The frame's position is its upper left corner, so the lower corners
  // take the larger v.
  return {Vec2(min.x, max.y), max, Vec2(max.x, min.y), min};
}

void ParticleSystem::SubmitSprites(DrawList& list) const {
  const bool isOnGround = _settings.facing == ParticleFacing::Ground;
  const Vec3 right = isOnGround ? kRight : list.View().rotation * kRight;
  const Vec3 up = isOnGround ? kForward : list.View().rotation * kUp;
  // The sprites all lie in parallel planes and can share one normal.
  const Vec3 normal = glm::cross(up, right);
  const Mat4 matrix = ToWorld();

  // The loop writes four vertices for each particle through this one iterator, so it must not skip
  // any.
  auto vertex = list.AddQuads(*SharedMaterial(), _particles.size(), GetNode().Position()).begin();
  for (const Particle& particle : _particles) {
    const auto corners = CornersOf(particle, matrix, right, up);
    const auto uvs = UvsOf(particle);
    const Pixel color = Pixel::From(ColorOf(particle));
    for (size_t i = 0; i < corners.size(); ++i) *vertex++ = {corners[i], normal, uvs[i], color};
  }
}

void ParticleSystem::SubmitMeshes(DrawList& list) const {
  const Mat4 toWorld = ToWorld();
  const Vec3 center = GetNode().Position();
  for (const Particle& particle : _particles) {
    // Applied from right to left: scaled and turned about its own centre, then moved into place.
    const Mat4 placed = glm::translate(toWorld, particle.position) *
                        glm::mat4_cast(AngleAxis(particle.rotation, particle.spinAxis));
    const Mat4 matrix = glm::scale(placed, Vec3(SizeOf(particle)));
    // Tested one by one, as particles may be far from the emitter and from each other.
    if (!list.Sees(_settings.mesh->Bounds().Transformed(matrix))) continue;
    list.AddMesh(*SharedMaterial(), *_settings.mesh, matrix, center, ColorOf(particle));
  }
}

}  // namespace vantor
