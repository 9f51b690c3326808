#pragma once

#include <cstdint>
#include <memory>

#include "data/links.h"
#include "data/loot/price_base.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "foundations/types/result_type.h"

namespace vantor {

class DataAction;
class DataActions;
class DataBool;
class DataBools;
class DataConfig;
class DataLevel;
class DataLevels;
class DataLong;
class DataLootBoxUniversal;
class DataResource;
class DataResources;
class DataString;
class DataStrings;
class DataUnitVantor;
class DataUnitsVantor;
class FilesService;
class Node;
class ReferencesService;

// The rest of the game's way to the player's data. Every record and collection here is null until
// LoadingComplete; IPayer has the look-ups for those without a name.
class DataService : public Object, public IPayer {
 public:
  DataService(FilesService& files, std::shared_ptr<DataConfig> config,
              ReferencesService& referencesService);

  // Raised once, when the records have been bound.
  Event<> OnDataLoaded;
  bool LoadingComplete() const { return _loadingCompleted; }
  bool IsReady() const { return _isReady; }
  void SetIsReady(bool isReady) { _isReady = isReady; }

  FilesService& Files() const { return _files; }
  std::shared_ptr<DataCollection> FindDatas(ReferenceType type) const override;

  // The collections.
  const std::shared_ptr<DataActions>& Actions() const { return _actions; }
  const std::shared_ptr<DataBools>& Bools() const { return _bools; }
  const std::shared_ptr<DataLevels>& Levels() const { return _levels; }
  const std::shared_ptr<DataResources>& Resources() const { return _resources; }
  const std::shared_ptr<DataStrings>& Strings() const { return _strings; }
  const std::shared_ptr<DataUnitsVantor>& Units() const { return _units; }

  // What the player has.
  const std::shared_ptr<DataResource>& MoneyData() const { return _moneyData; }
  const std::shared_ptr<DataResource>& Scores() const { return _scores; }
  const std::shared_ptr<DataResource>& BestScores() const { return _bestScores; }
  const std::shared_ptr<DataLong>& LevelKeysData() const { return _levelKeysData; }
  const std::shared_ptr<DataLootBoxUniversal>& LootBox() const { return _lootBox; }
  const std::shared_ptr<DataAction>& AdsToMoney() const { return _adsToMoney; }

  // Settings and answers.
  const std::shared_ptr<DataBool>& SoundsEnabled() const { return _soundsEnabled; }
  const std::shared_ptr<DataBool>& VibrationEnabled() const { return _vibrationEnabled; }
  const std::shared_ptr<DataBool>& NotificationEnabled() const { return _notificationEnabled; }
  const std::shared_ptr<DataBool>& Privacy() const { return _privacy; }
  const std::shared_ptr<DataBool>& IsFirstLaunch() const { return _isFirstLaunch; }
  const std::shared_ptr<DataBool>& DataRateUs() const { return _dataRateUs; }

  // Counters.
  const std::shared_ptr<DataLong>& LaunchesData() const { return _launchesData; }
  const std::shared_ptr<DataLong>& BattlesEndCount() const { return _battlesEndCount; }
  const std::shared_ptr<DataLong>& LastRateUsLevelIndex() const { return _lastRateUsLevelIndex; }
  const std::shared_ptr<DataLong>& LastAdsDate() const { return _lastAdsDate; }
  const std::shared_ptr<DataLong>& AdsOrderId() const { return _adsOrderId; }
  const std::shared_ptr<DataLong>& AdsLongId() const { return _adsLongId; }
  const std::shared_ptr<DataLong>& BannerEnabled() const { return _bannerEnabled; }

  // Texts: the buffered level-finish event, the last version run and the push token.
  const std::shared_ptr<DataString>& AnalyticData() const { return _analyticData; }
  const std::shared_ptr<DataString>& VersionInfo() const { return _versionInfo; }
  const std::shared_ptr<DataString>& TokenData() const { return _tokenData; }

  const std::shared_ptr<DataBool>& RateUs() const { return _dataRateUs; }
  std::shared_ptr<DataLevel> CurrentLevel() const;
  std::shared_ptr<DataUnitVantor> CurrentUnit() const;
  // Selects the car, which is then no longer new.
  void OnSelectUnit(const std::shared_ptr<DataUnitVantor>& unit);
  void SetUserConsent(bool value);
  // Stores the present time unless an earlier launch has.
  void SetRegistrationDate();

  // Runs started.
  int64_t Battles() const;
  void IncrementBattles();
  int64_t Launches() const;
  void IncrementLaunches();
  void SetFirstLaunch();
  // Brings the total seconds played up to date, and gives it.
  int64_t GetAndSavePlaytime();

  // Near misses since the last shield; not saved.
  int32_t AbilityCounter() const { return _abilityCounter; }
  void SetAbilityCounter(int32_t count) { _abilityCounter = count; }
  void IncrementAbility() { ++_abilityCounter; }
  void ResetAbility() { _abilityCounter = 0; }

  // Relays: the finger is held or let go, the player crashed, a reward was picked up on the road.
  Event<bool> OnHasInput;
  void ChangeInputState(bool value) { OnHasInput.Raise(value); }
  Event<> OnAccident;
  void IncrementAccidents() { OnAccident.Raise(); }
  Event<double, PriceBase> OnBonusBought;
  void BonusBought(double amount, PriceBase type) { OnBonusBought.Raise(amount, type); }
  Event<const Ref<Node>&> OnMoneySet;
  void SetMoney(const Ref<Node>& money) { OnMoneySet.Raise(money); }

  // The parameters of analytics events. The global ones also update the play time.
  DictionaryPtr GetGlobalParameters();
  DictionaryPtr GetGlobalParametersWithUnit(int64_t levelCount, bool payer,
                                            const std::shared_ptr<DataUnitsVantor>& dataUnits,
                                            int64_t playtime) const;
  DictionaryPtr GetParametersForSendStart() const;
  DictionaryPtr GetDefaultParametersForSendFinish() const;
  // Null, with an exception logged, when there is no current level.
  DictionaryPtr GetParametersForSendFinish(ResultType result) const;

 private:
  Task<> BindWhenLoaded();
  void BindCollections();
  void BindRecords();
  template <class T>
  void Bind(std::shared_ptr<T>& record, const ReferenceGetter& getter);

  FilesService& _files;
  std::shared_ptr<DataConfig> _config;
  bool _loadingCompleted = false;
  bool _isReady = false;
  int32_t _abilityCounter = 0;
  int64_t _savedPlaytimeSeconds = 0;

  std::shared_ptr<DataActions> _actions;
  std::shared_ptr<DataBools> _bools;
  std::shared_ptr<DataLevels> _levels;
  std::shared_ptr<DataResources> _resources;
  std::shared_ptr<DataStrings> _strings;
  std::shared_ptr<DataUnitsVantor> _units;
  std::shared_ptr<DataResource> _moneyData;
  std::shared_ptr<DataResource> _scores;
  std::shared_ptr<DataResource> _bestScores;
  std::shared_ptr<DataLong> _levelKeysData;
  std::shared_ptr<DataLootBoxUniversal> _lootBox;
  std::shared_ptr<DataAction> _adsToMoney;
  std::shared_ptr<DataBool> _soundsEnabled;
  std::shared_ptr<DataBool> _vibrationEnabled;
  std::shared_ptr<DataBool> _notificationEnabled;
  std::shared_ptr<DataBool> _privacy;
  std::shared_ptr<DataBool> _isFirstLaunch;
  std::shared_ptr<DataBool> _dataRateUs;
  std::shared_ptr<DataLong> _launchesData;
  std::shared_ptr<DataLong> _battlesEndCount;
  std::shared_ptr<DataLong> _lastRateUsLevelIndex;
  std::shared_ptr<DataLong> _lastAdsDate;
  std::shared_ptr<DataLong> _adsOrderId;
  std::shared_ptr<DataLong> _adsLongId;
  std::shared_ptr<DataLong> _bannerEnabled;
  std::shared_ptr<DataString> _analyticData;
  std::shared_ptr<DataString> _versionInfo;
  std::shared_ptr<DataString> _tokenData;
  std::shared_ptr<DataLong> _commonPlaytime;
  std::shared_ptr<DataLong> _battles;

  TaskScope _tasks;
};

}  // namespace vantor
