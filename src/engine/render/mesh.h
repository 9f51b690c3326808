#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/render/bounds.h"

namespace vantor {

class GpuMesh;

// Triangles, counter-clockwise as seen from their front. They stay readable after drawing.
class Mesh : public Asset {
 public:
  static constexpr int kUvSetCount = 5;

  // From "<path>.glb".
  static std::shared_ptr<Mesh> LoadAsset(const std::string& path);

  // Throws ArgumentError unless there is a normal for each position and the indices are whole
  // triangles of them.
  Mesh(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<uint32_t> indices);
  ~Mesh() override;

  std::shared_ptr<Mesh> Clone() const;

  const std::vector<Vec3>& Positions() const { return _positions; }
  const std::vector<Vec3>& Normals() const { return _normals; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const vantor::Bounds& Bounds() const { return _bounds; }

  // Sets count from 0, and set 0 is the one drawn. A set has a coordinate for each position, or is
  // empty. Both throw OutOfRangeError for a set that cannot exist.
  const std::vector<Vec2>& Uvs(int set) const;
  void SetUvs(int set, std::vector<Vec2> uvs);

  // Needs a graphics context.
  GpuMesh& Uploaded();

 private:
  std::vector<Vec3> _positions;
  std::vector<Vec3> _normals;
  std::array<std::vector<Vec2>, kUvSetCount> _uvs;
  std::vector<uint32_t> _indices;
  vantor::Bounds _bounds;
  std::unique_ptr<GpuMesh> _uploaded;
};

}  // namespace vantor
