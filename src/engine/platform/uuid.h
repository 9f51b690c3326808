#pragma once

#include <string>

namespace vantor {

// A new version-4 UUID: 36 characters, hyphenated, lower case. Its generator is seeded from the
// system's entropy rather than by the engine's seeds, so ids never repeat between launches.
std::string NewUuid();

}  // namespace vantor
