/*
 * Collects meshes and quads for one view between Begin and End, then sorts them and merges
 * neighbours of equal state into draw calls. Until End, an item's range points into arrays kept in
 * the order of adding. End rebuilds the instances and quad indices in sorted order, and the
 * finished calls point into those, so they are to be read only after it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/quad.h"

namespace vantor {

namespace {

// Quads have a null mesh, so they never share a call with instances of a mesh.
auto StateOf(const DrawList::Call& call) {
  return std::tuple(call.material, call.mesh, call.isMirrored);
}

}  // namespace

float DrawList::NearestDepth(const Bounds& bounds) const {
  // The box's reach along the view is taken off the distance to its centre: 10 ahead with a reach
  // of 2 gives 8. The result is negative once the box extends behind the camera.
  const Vec3 forward = _view.Forward();
  return glm::dot(bounds.center - _view.position, forward) -
         glm::dot(bounds.extents, glm::abs(forward));
}

void DrawList::Begin(const SceneView& view) {
  _view = view;
  _frustum = Frustum(view.viewProjection);
  _items.clear();
  _instances.clear();
  _quadVertices.clear();
}

void DrawList::AddMesh(const Material& material, Mesh& mesh, const Mat4& matrix, Vec3 center,
                       Color tint) {
  // An odd number of flipped axes, such as a scale of (-1, 1, 1), makes the determinant negative
  // and reverses the winding of the triangles.
  const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
  // The index is read before the instance is pushed, so it names the slot that the push fills.
  Add({&material, &mesh, isMirrored, _instances.size(), 1}, center);
  const Mat4 rows = glm::transpose(matrix);
  _instances.push_back({{rows[0], rows[1], rows[2]}, Pixel::From(tint)});
}

std::span<SceneVertex> DrawList::AddQuads(const Material& material, size_t quadCount, Vec3 center) {
  const size_t first = _quadVertices.size();
  Add({&material, nullptr, false, first, quadCount * 4}, center);
  // Growing the vector may move its storage, which would leave a span from an earlier call
  // dangling.
  _quadVertices.resize(first + quadCount * 4);
  return std::span(_quadVertices).subspan(first);
}

void DrawList::End() {
  // False sorts before true, so opaque items lead. Nearness is the negated depth: items 10 and 4
  // ahead get -10 and -4, and the farther one is drawn first. Opaque items all have 0 here, so
  // within one order they group by state.
  std::ranges::sort(_items, {}, [](const Item& item) {
    return std::tuple(item.isBlended, item.order, item.nearness, StateOf(item.call),
                      item.call.first);
  });

  _calls.clear();
  _orderedInstances.assign(1, {});
  _quadIndices.clear();
  for (const Item& item : _items) AppendToCalls(item.call);
}

void DrawList::Add(const Call& call, Vec3 center) {
  const Material& material = *call.material;
  Item item{call, material.Blend() != BlendMode::Opaque, material.Order()};
  // What lies on the ground goes under everything else that is blended, in any order.
  if (item.isBlended && item.order >= 0) {
    const float nearness = glm::dot(_view.position - center, _view.Forward());
    // A NaN would break the strict ordering that the sort relies on.
    item.nearness = std::isnan(nearness) ? 0 : nearness;
  }
  _items.push_back(item);
}

void DrawList::AppendToCalls(const Call& item) {
  const auto endOfRange = [&] {
    return item.mesh ? _orderedInstances.size() : _quadIndices.size();
  };
  // Only neighbours merge, so states A, A, B, A give three calls. The end of the range is taken
  // before the item is appended and becomes the new call's start.
  if (_calls.empty() || StateOf(_calls.back()) != StateOf(item)) {
    _calls.push_back({item.material, item.mesh, item.isMirrored, endOfRange()});
  }

  if (item.mesh) {
    _orderedInstances.push_back(_instances[item.first]);
  } else {
    // The item counts vertices here, while the finished call counts indices.
    AppendQuadIndices(_quadIndices, item.first, item.count);
  }
  _calls.back().count = endOfRange() - _calls.back().first;
}

}  // namespace vantor
