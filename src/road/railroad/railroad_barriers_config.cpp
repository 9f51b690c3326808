/*
 * Ties the barriers' shared timing, arm angle and signal sound to the names they carry in content.
 */
#include "road/railroad/railroad_barriers_config.h"

#include "engine/content/content.h"

namespace vantor {

void RailroadBarriersConfig::Describe(Fields& fields) {
  fields("movementBarrierTime", _movementBarrierTime);
  fields("barrierCloseTime", _barrierCloseTime);
  fields("barrierAngle", _barrierAngle);
  fields("signalSound", _signalSound);
}

}  // namespace vantor
