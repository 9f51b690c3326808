#pragma once

#include <cstdint>

namespace vantor {

class Mesh;

namespace ExtensionMethods {

// Makes the mesh's second to fifth UV set, for an index of 2 to 5, the one that is drawn. Any other
// index keeps the first. Choosing either of the first two leaves a line in the error log.
void SetUV(Mesh& mesh, int32_t index);

}  // namespace ExtensionMethods

}  // namespace vantor
