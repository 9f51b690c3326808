#pragma once

#include <memory>
#include <string>

#include "foundations/static_config.h"

namespace vantor {

class Sprite;

// The texts (as translation keys), icons and duration of the timed warnings.
struct WarningConfig : StaticConfig {
  void Describe(Fields& fields) override;

  float DefaultWarningWindowDuration = 0;
  std::string RewardedVideoNotAvailableMessageKey;
  std::shared_ptr<Sprite> RewardedVideoNotAvailableMessageIcon;
  std::string LowMoneyMessageKey;
  std::shared_ptr<Sprite> LowMoneyMessageIcon;
  std::string CardsLabelKey;
  std::string LowCardsMessageKey;
  std::shared_ptr<Sprite> LowCardsMessageIcon;
  std::string MaxGradeReachedMessageKey;
  std::shared_ptr<Sprite> MaxGradeReachedMessageIcon;
  // Longer than the others: it is rare and matters.
  float SaveFailedWarningDuration = 0;
  std::string SaveFailedMessageKey;
  std::shared_ptr<Sprite> SaveFailedMessageIcon;
};

}  // namespace vantor
