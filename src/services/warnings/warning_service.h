#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "services/warnings/warning_message_data.h"

namespace vantor {

class ILocalizationService;
struct WarningConfig;

// Words the short messages that pop up over any page, and passes on the request to warn of an ad.
class WarningService : public Object {
 public:
  using AdsCallback = std::function<void(bool)>;

  WarningService(std::shared_ptr<WarningConfig> config, const ILocalizationService& localization);

  // For how many seconds to show what.
  Event<float, const std::shared_ptr<WarningMessageData>&> OnWarningRequested;
  void ShowLowMoneyWarning(double amount, const std::string& moneyKey);
  void ShowLowCardsWarning(int64_t cards);
  // The message is worded for the count, in the plural form of "inclination_<messageKey>_1" to
  // "_3", and takes the value as {0} and the resource's name as {1}.
  void ShowLowResourceWarning(const std::string& value, int64_t count,
                              const std::string& messageKey, const std::string& resourceKey,
                              std::shared_ptr<Sprite> icon);
  void ShowRewardedVideoNotAvailableWarning();
  void ShowMaxGradeReachedWarning();
  // The player's progress does not reach the disk.
  void ShowSaveFailedWarning();

  // The placement, who to tell whether the player was warned of an ad, and the reason.
  Event<const std::string&, const AdsCallback&, const std::string&> OnWarningAdsRequested;
  void ShowWarningAds(const std::string& garageKey, const AdsCallback& callback,
                      const std::string& upgradeKey);

  // Empty, with an exception logged, for a key that has no translation.
  std::string GetLocalizedText(const std::string& key) const;

 private:
  void Show(std::string text, std::shared_ptr<Sprite> icon);
  void Show(float seconds, std::string text, std::shared_ptr<Sprite> icon);

  std::shared_ptr<WarningConfig> _config;
  const ILocalizationService& _localization;
};

}  // namespace vantor
