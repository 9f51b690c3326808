#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace vantor {

class Batch2D;

// Emits, moves and draws short-lived sprites or meshes. Disabling it removes them.
class ParticleSystem : public Renderer {
 public:
  // Each acts on the active systems below this one too. Playing starts the emission afresh, and
  // after a stop the particles live out their lives.
  void Play();
  void Stop();
  void Clear();

  // While it emits or has particles.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  // The sprite sheet's row, from the top, and how often a particle runs through it in its life.
  int SheetRow() const { return _settings.sheet.row.value_or(0); }
  void SetSheetRow(int row) { _settings.sheet.row = row; }
  int SheetCycleCount() const { return _settings.sheet.cycles; }
  void SetSheetCycleCount(int cycles) { _settings.sheet.cycles = cycles; }

  // For the canvas: draws the sprites as seen from the front, `worldToPicture` taking world
  // positions to pixels.
  bool IsInInterface() const { return _settings.space == ParticleSpace::Interface; }
  void DrawFlat(Batch2D& batch, const Mat4& worldToPicture = Mat4(1), float alpha = 1) const;

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  struct Particle {
    float LifeFraction() const { return age / lifetime; }

    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void HandleLateUpdate() override;

  void Restart();
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(Vec3 offset);
  Ray DrawStart();

  Mat4 ToWorld() const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  // From the lower left, counter-clockwise, in the plane of the two unit vectors.
  std::array<Vec3, 4> CornersOf(const Particle& particle, const Mat4& matrix, Vec3 right,
                                Vec3 up) const;
  std::array<Vec2, 4> UvsOf(const Particle& particle) const;
  void SubmitSprites(DrawList& list) const;
  void SubmitMeshes(DrawList& list) const;

  ParticleSettings _settings;

  Random _random;
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  // Into the current loop; negative during the delay.
  float _time = 0;
  // The part of a particle that the rates have built up.
  float _owed = 0;
  std::optional<Vec3> _lastPosition;
};

}  // namespace vantor
