/*
 * Ties each option to the key that stands for it in the config, one line for each field.
 */
#include "services/saves/profile_config.h"

#include "engine/content/content.h"

namespace vantor {

void ProfileConfig::Describe(Fields& fields) {
  fields("autoSaveInterval", _autoSaveInterval);
  fields("ignoreKeys", _ignoreKeys);
  fields("controlRefs", _controlRefs);
  fields("preLoadingInterval", _preLoadingInterval);
  fields("waitForServer", _waitForServer);
}

}  // namespace vantor
