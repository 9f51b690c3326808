/*
 * Lists the warnings' durations, translation keys and icons as named fields. WarningService reads
 * them from the config whenever it words a message and keeps no copies, so a changed value shows
 * in the next warning.
 */
#include "services/warnings/warning_config.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"

namespace vantor {

// The quoted names are separate from the members, so renaming a member does not rename its field.
void WarningConfig::Describe(Fields& fields) {
  fields("DefaultWarningWindowDuration", DefaultWarningWindowDuration);
  fields("RewardedVideoNotAvailableMessageKey", RewardedVideoNotAvailableMessageKey);
  fields("RewardedVideoNotAvailableMessageIcon", RewardedVideoNotAvailableMessageIcon);
  fields("LowMoneyMessageKey", LowMoneyMessageKey);
  fields("LowMoneyMessageIcon", LowMoneyMessageIcon);
  fields("CardsLabelKey", CardsLabelKey);
  fields("LowCardsMessageKey", LowCardsMessageKey);
  fields("LowCardsMessageIcon", LowCardsMessageIcon);
  fields("MaxGradeReachedMessageKey", MaxGradeReachedMessageKey);
  fields("MaxGradeReachedMessageIcon", MaxGradeReachedMessageIcon);
  fields("SaveFailedWarningDuration", SaveFailedWarningDuration);
  fields("SaveFailedMessageKey", SaveFailedMessageKey);
  fields("SaveFailedMessageIcon", SaveFailedMessageIcon);
}

}  // namespace vantor
