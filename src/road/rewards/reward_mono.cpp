/*
 * Binds a pickup's fields to level content and offers Processed as an operation, so that the level
 * can collect a reward by the same event as a touch.
 */
#include "road/rewards/reward_mono.h"

#include "data/rewards/reference_reward_universal.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RewardMono);
VANTOR_CONTENT_TYPE(RewardTrigger);

void RewardMono::Describe(Fields& fields) {
  fields("reward", _reward);
  fields("soundOnGet", _soundOnGet);
  fields("effectOnGet", _effectOnGet);
  fields("mainCollider", _mainCollider);
  fields("mainRenderer", _mainRenderer);
  fields("priceType", _priceType);
  fields.Operation("Processed", [this] { Processed(); });
}

}  // namespace vantor
