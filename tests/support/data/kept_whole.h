#pragma once

#include <string>

namespace vantor {

class ReferenceBase;

// Expects a clone of the definition, and the definition read back from its dictionary form, to
// equal it in every field that its Describe lists, and that form to be written alike again.
void ExpectKeptWhole(const ReferenceBase& original, const std::string& kind);

}  // namespace vantor
