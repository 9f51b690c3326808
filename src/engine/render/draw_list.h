#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace vantor {

class Material;
class Mesh;

// A camera's pose and lens for one frame.
struct SceneView {
  Vec3 Forward() const { return rotation * kForward; }

  Mat4 viewProjection;
  Vec3 position;
  Quat rotation;
  // For a texture, whose first row is its top.
  bool isUpsideDown = false;
};

struct SceneVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color = {255, 255, 255, 255};
};

// One copy of a mesh: the upper three rows of its world matrix, and a tint.
struct MeshInstance {
  std::array<Vec4, 3> rows = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
  Pixel tint = {255, 255, 255, 255};
};

// What one camera sees in one frame, put in order and grouped into as few draw calls as that order
// allows. It borrows the meshes and materials, and needs no graphics context.
class DrawList {
 public:
  // Instances of a mesh or, without a mesh, indices of loose quads.
  struct Call {
    const Material* material = nullptr;
    Mesh* mesh = nullptr;
    bool isMirrored = false;
    size_t first = 0;
    size_t count = 0;
  };

  void Begin(const SceneView& view);
  const SceneView& View() const { return _view; }
  bool Sees(const Bounds& bounds) const { return _frustum.Touches(bounds); }
  // How far in front of the camera the nearest corner of the box lies.
  float NearestDepth(const Bounds& bounds) const;

  // `center` is the place in the world that it is sorted by.
  void AddMesh(const Material& material, Mesh& mesh, const Mat4& matrix, Vec3 center,
               Color tint = kWhite);
  // Four corners in the world for each quad, which shows from both sides. The span is for the
  // caller to fill in, before anything else is added.
  std::span<SceneVertex> AddQuads(const Material& material, size_t quadCount, Vec3 center);

  // Opaque things first, then the others from back to front; a material's order goes before depth.
  void End();

  const std::vector<Call>& Calls() const { return _calls; }
  // The first is the identity, for the quads.
  const std::vector<MeshInstance>& Instances() const { return _orderedInstances; }
  const std::vector<SceneVertex>& QuadVertices() const { return _quadVertices; }
  const std::vector<uint32_t>& QuadIndices() const { return _quadIndices; }

 private:
  // Here the call's range is of unordered instances, or of vertices.
  struct Item {
    Call call;
    bool isBlended = false;
    int order = 0;
    // Nearness for what is blended, else 0.
    float nearness = 0;
  };

  void Add(const Call& call, Vec3 center);
  void AppendToCalls(const Call& item);

  SceneView _view;
  Frustum _frustum{Mat4(1)};

  std::vector<Item> _items;
  std::vector<MeshInstance> _instances;
  std::vector<SceneVertex> _quadVertices;

  std::vector<Call> _calls;
  std::vector<MeshInstance> _orderedInstances;
  std::vector<uint32_t> _quadIndices;
};

}  // namespace vantor
