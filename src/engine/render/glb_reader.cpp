/*
 * Parses binary glTF with tinygltf and copies its single primitive into a Mesh. ReadGlb checks the
 * overall shape first, then ReadAttribute and ReadIndices check the element types, and
 * ReadAccessor copies the elements out of the raw bytes. Positions and normals change handedness
 * on the way. Unsuitable input ends in a FormatError, or in the exception of vector::at for a
 * reference out of range.
 */
#include "engine/render/glb_reader.h"

#include <tiny_gltf.h>

#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/render/mesh.h"

namespace vantor {

namespace {

// T must have the exact layout of one element, because the accessor's type is not looked at here.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& model, const tinygltf::Accessor& accessor) {
  // An absent reference is -1 in tinygltf, which becomes a huge index, so at() throws.
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
  // A stride of 0 means tightly packed, 12 bytes apart for a Vec3. Positions interleaved with
  // normals have a stride of 24 and are read at 0, 24, 48 and so on.
  const size_t stride = view.byteStride > 0 ? view.byteStride : sizeof(T);

  std::vector<T> items;
  size_t offset = view.byteOffset + accessor.byteOffset;
  for (size_t i = 0; i < accessor.count; ++i, offset += stride) {
    // The offset is compared first so that the subtraction cannot wrap around. In a buffer of 100
    // bytes, a 12-byte element at 88 still fits and one at 92 throws.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
      throw FormatError("an accessor runs past its buffer");
    }
    // The bytes need not be aligned for T, so they are copied instead of read through a cast
    // pointer.
    std::memcpy(&items.emplace_back(), &bytes[offset], sizeof(T));
  }
  return items;
}

// Empty when the primitive has no such attribute.
template <class Vector>
std::vector<Vector> ReadAttribute(const tinygltf::Model& model,
                                  const tinygltf::Primitive& primitive, const std::string& name) {
  const auto found = primitive.attributes.find(name);
  if (found == primitive.attributes.end()) return {};
  const tinygltf::Accessor& accessor = model.accessors.at(found->second);
  // Elements are copied without conversion, so the normalised integer texture coordinates that
  // glTF also allows are refused.
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
      tinygltf::GetNumComponentsInType(accessor.type) != Vector::length()) {
    throw FormatError(name + " has the wrong type");
  }
  return ReadAccessor<Vector>(model, accessor);
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model,
                                  const tinygltf::Primitive& primitive) {
  if (primitive.indices < 0) throw FormatError("the mesh has no indices");
  const tinygltf::Accessor& accessor = model.accessors.at(primitive.indices);
  if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    return ReadAccessor<uint32_t>(model, accessor);
  }
  // This also refuses 8-bit indices, which glTF permits.
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
    throw FormatError("the indices have neither 16 nor 32 bits");
  }
  // Read at their own width and widened afterwards, since reading them as 32 bits would fuse two
  // neighbours into one index.
  const auto narrow = ReadAccessor<uint16_t>(model, accessor);
  return {narrow.begin(), narrow.end()};
}

// The change of handedness mirrors the view as well, so the triangles keep their winding.
std::vector<Vec3> ToGameSpace(std::vector<Vec3> vectors) {
  for (Vec3& vector : vectors) vector.x = -vector.x;
  return vectors;
}

}  // namespace

std::shared_ptr<Mesh> ReadGlb(std::string_view bytes) {
  tinygltf::Model model;
  std::string error;
  std::string warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
          &model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
          static_cast<unsigned>(bytes.size()))) {
    throw FormatError(std::string(Trim(error)));
  }
  // The order matters: element 0 is touched only once the count before it is known to be 1.
  if (model.meshes.size() != 1 || model.meshes[0].primitives.size() != 1 ||
      model.meshes[0].primitives[0].mode != TINYGLTF_MODE_TRIANGLES) {
    throw FormatError("does not hold exactly one list of triangles");
  }

  const tinygltf::Primitive& primitive = model.meshes[0].primitives[0];
  const auto mesh = std::make_shared<Mesh>(
      ToGameSpace(ReadAttribute<Vec3>(model, primitive, "POSITION")),
      ToGameSpace(ReadAttribute<Vec3>(model, primitive, "NORMAL")), ReadIndices(model, primitive));
  for (int set = 0; set < Mesh::kUvSetCount; ++set) {
    // A missing set arrives as an empty vector.
    mesh->SetUvs(set, ReadAttribute<Vec2>(model, primitive, "TEXCOORD_" + std::to_string(set)));
  }
  return mesh;
}

}  // namespace vantor
