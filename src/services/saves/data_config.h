/*
 * Holds, for each named record of the data service, the kind of collection it is in and its id
 * there. DataService reads the keys while binding, after the files have loaded, and keeps the
 * records it finds, so a key changed later does not move a record already bound. Some keys have
 * defaults here; the others stay empty until a config supplies them.
 */
#pragma once

#include "data/definitions/reference_getter.h"
#include "foundations/static_config.h"

namespace vantor {

// Which record stands behind each of the data service's named ones.
class DataConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  const ReferenceGetter& TokenData() const { return _tokenData; }
  // Has to be called before the data service binds its records to have an effect there, since the
  // key is read once.
  void SetTokenData(ReferenceGetter getter) { _tokenData = std::move(getter); }
  const ReferenceGetter& AdsToMoney() const { return _actionAdsToMoney; }
  const ReferenceGetter& NotificationsEnabled() const { return _notificationsEnabled; }
  const ReferenceGetter& IsFirstLaunch() const { return _isFirstLaunch; }
  const ReferenceGetter& VersionInfo() const { return _versionInfo; }
  const ReferenceGetter& BannerEnabled() const { return _bannerEnabled; }
  const ReferenceGetter& LastAdsDate() const { return _lastAdsDate; }
  // For this key, Scores and RegistrationDate the data service uses the id alone and searches the
  // resources, whatever kind the key names.
  const ReferenceGetter& BestScores() const { return _bestScores; }
  const ReferenceGetter& Scores() const { return _scores; }
  const ReferenceGetter& RegistrationDate() const { return _registrationDate; }
  const ReferenceGetter& PrivacyBool() const { return _privacyBool; }
  // The key of the record that the data service gives out both as DataRateUs and as RateUs.
  const ReferenceGetter& RateUsKey() const { return _rateUsKey; }
  const ReferenceGetter& HapticBool() const { return _hapticBool; }
  const ReferenceGetter& SoundBool() const { return _soundBool; }
  const ReferenceGetter& RateUsBoolData() const { return _rateUsBoolData; }
  const ReferenceGetter& LastRateUsLevelIndexId() const { return _lastRateUsLevelIndexId; }
  const ReferenceGetter& EndBattleCount() const { return _endBattleCount; }
  const ReferenceGetter& AnalyticsPath() const { return _analyticsPath; }
  const ReferenceGetter& LootBoxPath() const { return _lootBoxPath; }
  const ReferenceGetter& MoneyPath() const { return _moneyPath; }
  const ReferenceGetter& LevelKeysPath() const { return _levelKeysPath; }
  const ReferenceGetter& RepeatCountAnalytics() const { return _repeatCountAnalytics; }
  const ReferenceGetter& CommonPlaytimePath() const { return _commonPlaytimePath; }
  const ReferenceGetter& LaunchesPath() const { return _launchesPath; }
  const ReferenceGetter& BattlesAnalytics() const { return _battlesAnalytics; }
  const ReferenceGetter& AdsLongOrderId() const { return _adsLongOrderId; }
  const ReferenceGetter& AdsLongId() const { return _adsLongId; }

 private:
  // The kind has to suit the class the record is bound to: Strings for a DataString, Longs for a
  // DataLong, and so on.
  ReferenceGetter _tokenData{ReferenceType::Strings, "strings.firebase.pushtoken"};
  ReferenceGetter _actionAdsToMoney{ReferenceType::Actions, "adstomoney"};
  ReferenceGetter _notificationsEnabled{ReferenceType::Bools, "bools.settings.notifications"};
  ReferenceGetter _isFirstLaunch{ReferenceType::Bools, "bools.isFirstLaunch"};
  ReferenceGetter _versionInfo{ReferenceType::Strings, "strings.version"};
  // A number and not a Bools record, despite the name; it is bound to a DataLong.
  ReferenceGetter _bannerEnabled{ReferenceType::Longs, "longs.ads.banner.enabled"};
  ReferenceGetter _lastAdsDate{ReferenceType::Longs, "longs.ads.lastday"};
  // This key and those down to _endBattleCount have no default.
  ReferenceGetter _bestScores;
  ReferenceGetter _scores;
  ReferenceGetter _registrationDate;
  ReferenceGetter _privacyBool;
  ReferenceGetter _rateUsKey;
  ReferenceGetter _hapticBool;
  ReferenceGetter _soundBool;
  ReferenceGetter _rateUsBoolData;
  ReferenceGetter _lastRateUsLevelIndexId;
  ReferenceGetter _endBattleCount;
  ReferenceGetter _analyticsPath{ReferenceType::Strings, "strings.analytics"};
  ReferenceGetter _lootBoxPath{ReferenceType::LootBoxes, "lootboxes.main"};
  ReferenceGetter _moneyPath{ReferenceType::Resources, "resources.money"};
  // No default here either. The data service binds it to a DataLong, so the kind should be Longs.
  ReferenceGetter _levelKeysPath;
  ReferenceGetter _repeatCountAnalytics{ReferenceType::Longs, "longs.repeats"};
  ReferenceGetter _commonPlaytimePath{ReferenceType::Longs, "longs.playtime"};
  ReferenceGetter _launchesPath{ReferenceType::Longs, "longs.launches"};
  // Counts the runs started and is sent to analytics as "level_count". It is a separate record
  // from the one behind _endBattleCount.
  ReferenceGetter _battlesAnalytics{ReferenceType::Longs, "longs.battles"};
  // A record of its own, although its id begins with that of _adsLongId.
  ReferenceGetter _adsLongOrderId{ReferenceType::Longs, "longs.adsengine.order"};
  ReferenceGetter _adsLongId{ReferenceType::Longs, "longs.adsengine"};
};

}  // namespace vantor
