/*
 * Combines the build option with the platform's answer and maps the config's fields to their
 * content keys.
 */
#include "foundations/types/cheat_config.h"

#include "engine/content/content.h"
#include "engine/platform/build_info.h"
#include "engine/platform/platform.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CheatConfig);

const bool CheatConfig::CHEATS_SUPPORTED = BuildInfo::HasCheats();

bool CheatConfig::AreCheatsSupported() {
  // The build option is read once into the constant, while the platform is asked on each call.
  // CheatBuild also needs the authored flag.
  return CHEATS_SUPPORTED && Platform::Current().IsDevelopmentBuild();
}

void CheatConfig::Describe(Fields& fields) {
  fields("cheatBuild", _cheatBuild);
  fields("ReferenceType", ReferenceType);
  fields("UiItemType", UiItemType);
  fields("DebugMoneyAmount", DebugMoneyAmount);
  fields("DebugCardsCount", DebugCardsCount);
  fields("DebugNearMissCount", DebugNearMissCount);
}

}  // namespace vantor
