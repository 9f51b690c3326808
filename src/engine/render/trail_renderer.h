#pragma once

#include <array>
#include <deque>

#include "engine/content/curve.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace vantor {

struct SceneVertex;
struct SceneView;

// Draws a fading ribbon along the path that its node has taken. Disabling it clears the ribbon.
class TrailRenderer : public Renderer {
 public:
  // Forgets the path, so that a node that is put elsewhere draws no line to there.
  void Clear() { _points.clear(); }
  int PointCount() const { return static_cast<int>(_points.size()); }

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleDisable() override;

 private:
  struct Point {
    Vec3 position;
    double time = 0;
  };

  // The two sides of the ribbon at one of its points.
  std::array<SceneVertex, 2> EdgeAt(size_t index, const SceneView& view) const;

  void HandleLateUpdate() override;
  void Extend(double now);
  void Shorten(double now);

  float _lifetime = 1;
  float _width = 1;
  float _minDistance = 0.5f;
  bool _facesCamera = false;
  Color _color = kWhite;
  Curve _widthOverLife = Curve::Linear(0, 1, 1, 1);
  Curve _alphaOverLife = Curve::Linear(0, 1, 1, 0);

  // Oldest first. The last one rides with the node until it is far enough from the one before.
  std::deque<Point> _points;
};

}  // namespace vantor
