/*
 * Turns a request for a warning into a translated text and an icon, and raises them as an event;
 * showing them is left to the listeners. The public methods pick keys and icons from the config,
 * GetLocalizedText translates, and the two Show overloads join text, icon and duration into one
 * event. ShowWarningAds stands apart: it passes its arguments on unchanged and does not read the
 * config.
 */
#include "services/warnings/warning_service.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/localization/translate.h"
#include "services/warnings/warning_config.h"
#include "services/warnings/warning_errors.h"

namespace vantor {

// A null config stops the construction, so the methods use _config unchecked. The localization is
// held by reference and must outlive the service.
WarningService::WarningService(std::shared_ptr<WarningConfig> config,
                               const ILocalizationService& localization)
    : _config(ThrowIfNull(std::move(config))), _localization(localization) {}

void WarningService::ShowLowMoneyWarning(double amount, const std::string& moneyKey) {
  // The value shown is formatted from the amount itself, while the plural form is chosen from the
  // truncated one: 2.7 is worded as 2.
  ShowLowResourceWarning(ExtensionMethods::ToFormatNumber(amount), Truncate<int64_t>(amount),
                         _config->LowMoneyMessageKey, moneyKey, _config->LowMoneyMessageIcon);
}

void WarningService::ShowLowCardsWarning(int64_t cards) {
  ShowLowResourceWarning(std::to_string(cards), cards, _config->LowCardsMessageKey,
                         _config->CardsLabelKey, _config->LowCardsMessageIcon);
}

void WarningService::ShowLowResourceWarning(const std::string& value, int64_t count,
                                            const std::string& messageKey,
                                            const std::string& resourceKey,
                                            std::shared_ptr<Sprite> icon) {
  // A table may give the message its plural forms, or else one text under the key itself.
  std::string message;
  // The count only chooses the plural key; the number in the text comes from value.
  const std::string pluralKey =
      ExtensionMethods::InclinationKey(Truncate<int32_t>(static_cast<double>(count)), messageKey);
  // A missing plural form is not reported here, since a table may do without it. Only a miss on
  // the plain key gets logged, by GetLocalizedText.
  if (!_localization.TryLocalize(pluralKey, message)) message = GetLocalizedText(messageKey);
  Show(Format(message, value, GetLocalizedText(resourceKey)), std::move(icon));
}

void WarningService::ShowRewardedVideoNotAvailableWarning() {
  Show(GetLocalizedText(_config->RewardedVideoNotAvailableMessageKey),
       _config->RewardedVideoNotAvailableMessageIcon);
}

void WarningService::ShowMaxGradeReachedWarning() {
  Show(GetLocalizedText(_config->MaxGradeReachedMessageKey), _config->MaxGradeReachedMessageIcon);
}

void WarningService::ShowSaveFailedWarning() {
  Show(_config->SaveFailedWarningDuration, GetLocalizedText(_config->SaveFailedMessageKey),
       _config->SaveFailedMessageIcon);
}

void WarningService::ShowWarningAds(const std::string& garageKey, const AdsCallback& callback,
                                    const std::string& upgradeKey) {
  // The service does not call the callback itself; the answer has to come from a listener.
  OnWarningAdsRequested.Raise(garageKey, callback, upgradeKey);
}

std::string WarningService::GetLocalizedText(const std::string& key) const {
  if (std::string text; _localization.TryLocalize(key, text)) return text;
  Log::Exception(InvalidWarningWindowConfiguration("Invalid localization key " + key));
  // The caller goes on with an empty text, so a warning whose key is missing is still raised, with
  // its icon.
  return {};
}

void WarningService::Show(std::string text, std::shared_ptr<Sprite> icon) {
  Show(_config->DefaultWarningWindowDuration, std::move(text), std::move(icon));
}

void WarningService::Show(float seconds, std::string text, std::shared_ptr<Sprite> icon) {
  // A listener gets a reference to this pointer and must copy it to keep the message.
  OnWarningRequested.Raise(seconds,
                           std::make_shared<WarningMessageData>(std::move(text), std::move(icon)));
}

}  // namespace vantor
