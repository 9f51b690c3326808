#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

// Appends two triangles for each four vertices from `first` on.
inline void AppendQuadIndices(std::vector<uint32_t>& indices, size_t first, size_t vertexCount) {
  for (size_t corner = first; corner + 4 <= first + vertexCount; corner += 4) {
    for (size_t step : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint32_t>(corner + step));
  }
}

}  // namespace vantor
