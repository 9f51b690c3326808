/*
 * Gives every record key the field name by which a config can refer to it. The names follow the
 * private members and not the accessors, so a renamed field no longer matches configs written with
 * the old name.
 */
#include "services/saves/data_config.h"

#include "engine/content/content.h"

namespace vantor {

void DataConfig::Describe(Fields& fields) {
  fields("tokenData", _tokenData);
  // The accessor for this one is AdsToMoney, without the "action".
  fields("actionAdsToMoney", _actionAdsToMoney);
  fields("notificationsEnabled", _notificationsEnabled);
  fields("isFirstLaunch", _isFirstLaunch);
  fields("versionInfo", _versionInfo);
  fields("bannerEnabled", _bannerEnabled);
  fields("lastAdsDate", _lastAdsDate);
  fields("bestScores", _bestScores);
  fields("scores", _scores);
  fields("registrationDate", _registrationDate);
  fields("privacyBool", _privacyBool);
  fields("rateUsKey", _rateUsKey);
  fields("hapticBool", _hapticBool);
  fields("soundBool", _soundBool);
  fields("rateUsBoolData", _rateUsBoolData);
  fields("lastRateUsLevelIndexId", _lastRateUsLevelIndexId);
  fields("endBattleCount", _endBattleCount);
  // The fields ending in "Path" hold a kind and an id like the rest, not a file path.
  fields("analyticsPath", _analyticsPath);
  fields("lootBoxPath", _lootBoxPath);
  fields("moneyPath", _moneyPath);
  fields("levelKeysPath", _levelKeysPath);
  fields("repeatCountAnalytics", _repeatCountAnalytics);
  fields("commonPlaytimePath", _commonPlaytimePath);
  fields("launchesPath", _launchesPath);
  fields("battlesAnalytics", _battlesAnalytics);
  fields("adsLongOrderId", _adsLongOrderId);
  fields("adsLongId", _adsLongId);
}

}  // namespace vantor
