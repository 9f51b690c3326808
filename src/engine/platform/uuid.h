#pragma once

#include <string>

namespace vantor {

// A new version-4 UUID: 36 characters, hyphenated, lower case. It comes from the system's entropy
// rather than from the seeded generators, so ids never repeat between launches.
std::string NewUuid();

}  // namespace vantor
