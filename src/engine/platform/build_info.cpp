/*
 * Hands the VANTOR_VERSION and VANTOR_CHEATS macros to callers as functions.
 */
#include "engine/platform/build_info.h"

namespace vantor::BuildInfo {

const char* Version() { return VANTOR_VERSION; }

bool HasCheats() { return VANTOR_CHEATS; }

}  // namespace vantor::BuildInfo
