#pragma once

#include <memory>
#include <string_view>

namespace vantor {

class Mesh;

// Reads binary glTF that holds one mesh of one list of indexed triangles. Throws for anything else.
std::shared_ptr<Mesh> ReadGlb(std::string_view bytes);

}  // namespace vantor
