/*
 * Keeps triangles in memory and makes their graphics copy on demand. The constructor and SetUvs
 * reject data that does not fit together, so the arrays agree from then on. Uploaded reuses its
 * GpuMesh until UV set 0 changes or the copy stops being usable.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/glb_reader.h"
#include "engine/render/gpu_mesh.h"

namespace vantor {

namespace {

void RequireUvSet(int set) {
  if (set < 0 || set >= Mesh::kUvSetCount) throw OutOfRangeError("A mesh has no such UV set");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& path) {
  const auto bytes = Content::ReadFile(path, ".glb");
  if (!bytes) return nullptr;
  try {
    return ReadGlb(*bytes);
  } catch (const std::exception& error) {
    throw ContentError(path + ".glb: " + error.what());
  }
}

// The bounds read the member, as the parameter has been moved from by then. This relies on
// _positions being declared before _bounds.
Mesh::Mesh(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<uint32_t> indices)
    : _positions(std::move(positions)),
      _normals(std::move(normals)),
      _indices(std::move(indices)),
      _bounds(Bounds::Around(_positions)) {
  if (_normals.size() != _positions.size()) throw ArgumentError("Each position needs a normal");
  const auto isStray = [&](uint32_t index) { return index >= _positions.size(); };
  if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isStray)) {
    throw ArgumentError("The indices are not triangles of these positions");
  }
}

// Defined here because the header only declares GpuMesh, which the unique_ptr must see whole to
// delete.
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Clone() const {
  const auto copy = std::make_shared<Mesh>(_positions, _normals, _indices);
  copy->_uvs = _uvs;
  return copy;
}

const std::vector<Vec2>& Mesh::Uvs(int set) const {
  RequireUvSet(set);
  return _uvs[set];
}

void Mesh::SetUvs(int set, std::vector<Vec2> uvs) {
  RequireUvSet(set);
  if (!uvs.empty() && uvs.size() != _positions.size()) {
    throw ArgumentError("A UV set needs a coordinate for each position");
  }
  _uvs[set] = std::move(uvs);
  // Only set 0 is drawn, so changing another keeps the upload.
  if (set == 0) _uploaded.reset();
}

GpuMesh& Mesh::Uploaded() {
  if (!_uploaded || !_uploaded->IsUsable()) _uploaded = std::make_unique<GpuMesh>(*this);
  return *_uploaded;
}

}  // namespace vantor
