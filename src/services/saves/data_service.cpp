/*
 * Waits for the saved files to load, then looks up the player's collections and named records once
 * and keeps them for the rest of the game. The constructor starts that wait as a task;
 * BindWhenLoaded binds the collections, then the records, and only then reports that loading is
 * complete. Many methods demand a bound record, so they belong after OnDataLoaded. The same
 * records also supply the parameters of the analytics events.
 */
#include "services/saves/data_service.h"

#include "data/actions/data_action.h"
#include "data/cars/data_units_vantor.h"
#include "data/events/game_event_processor.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "data/values/data_string.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/extensions/date_time_extensions.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/types/analytics_exception.h"
#include "services/references_service.h"
#include "services/saves/data_config.h"
#include "services/saves/files_service.h"

namespace vantor {

namespace {

// Sent as text in place of a missing id, so that the parameter is still there.
constexpr std::string_view kNoId = "NULL";

Value IdOr(const std::shared_ptr<Data>& record, Value otherwise) {
  return record ? Value(record->ReferenceId()) : otherwise;
}

// Null when there is no car, no colour collection or no current colour.
std::shared_ptr<DataColorVantor> ColorOf(const std::shared_ptr<DataUnitVantor>& car) {
  return car && car->Colors() ? car->Colors()->Current() : nullptr;
}

// Each event has its own stand-ins for a colour or a number that is missing.
void AddVehicle(Dictionary& parameters, const std::shared_ptr<DataUnitsVantor>& cars,
                const Value& noColor, const Value& noNumber) {
  // The count depends on the collection, the level on the selected car. With three cars bought and
  // none selected, the count is still 3 while the level falls back to noNumber.
  const auto car = cars ? cars->Current() : nullptr;
  parameters.Set("vehicle_id", IdOr(car, kNoId));
  parameters.Set("vehicle_count", cars ? Value(cars->BoughtUnitsCount()) : noNumber);
  parameters.Set("vehicle_level", car ? Value(car->Level()) : noNumber);
  parameters.Set("color_id", IdOr(ColorOf(car), noColor));
}

}  // namespace

DataService::DataService(FilesService& files, std::shared_ptr<DataConfig> config,
                         ReferencesService& referencesService)
    : _files(files), _config(ThrowIfNull(std::move(config))) {
  _tasks.Run(BindWhenLoaded());
  // These receive the service when its records may not be bound yet, so they cannot count on the
  // data at this point.
  ReferenceBase::Construct(referencesService, *this);
  Data::Construct(referencesService, *this);
  GameEventProcessor::Construct(*this);
}

std::shared_ptr<DataCollection> DataService::FindDatas(ReferenceType type) const {
  return _files.FindDatas(type);
}

std::shared_ptr<DataLevel> DataService::CurrentLevel() const {
  return _levels ? _levels->CurrentLevel() : nullptr;
}

std::shared_ptr<DataUnitVantor> DataService::CurrentUnit() const {
  return _units ? _units->Current() : nullptr;
}

void DataService::OnSelectUnit(const std::shared_ptr<DataUnitVantor>& unit) {
  // Read before the selection, so that the outcome does not depend on what SetCurrent does to the
  // car.
  const bool wasNew = Require(unit).HasWarning();
  Require(_units).SetCurrent(unit);
  if (!wasNew) return;

  // The flag is saved, but clearing it reports no change by itself.
  unit->SetHasWarning(false);
  unit->Send();
}

void DataService::SetUserConsent(bool value) {
  // An unchanged answer is not set again.
  if (Require(_privacy).Value() != value) _privacy->Set(value);
}

void DataService::SetRegistrationDate() {
  const auto date =
      Require(_resources).GetItem<DataResource>(_config->RegistrationDate().ReferenceId());
  // An amount of 0 stands for "not stored yet", which keeps the first date on later launches. A
  // missing record is passed over.
  if (date && date->AmountValue() == 0) date->Set(DateTimeExtensions::CurrentTime());
}

int64_t DataService::Battles() const { return Require(_battles).Value(); }

void DataService::IncrementBattles() { Require(_battles).Increment(1); }

int64_t DataService::Launches() const { return Require(_launchesData).Value(); }

void DataService::IncrementLaunches() { Require(_launchesData).IncrementImmediate(1); }

// Sets the count to 1 instead of adding to it, whatever it held before.
void DataService::SetFirstLaunch() { Require(_launchesData).SetImmediate(1); }

int64_t DataService::GetAndSavePlaytime() {
  // Unlike Battles and Launches, a missing record is only logged here and the play time reported
  // as 0.
  if (!_commonPlaytime) {
    Log::Exception(AnalyticsException("Can not get playtime analytics data"));
    return 0;
  }

  const auto now = Truncate<int64_t>(Time::Now());
  // Adds the whole seconds since the previous call and moves the mark to now. Calls at 12.7 s and
  // 30.2 s add 12 and then 30 - 12 = 18, which makes 30; the cut-off fractions do not pile up. The
  // mark starts at 0, so the first call adds all the time on the clock so far.
  _commonPlaytime->Increment(now - std::exchange(_savedPlaytimeSeconds, now));
  return _commonPlaytime->Value();
}

DictionaryPtr DataService::GetGlobalParameters() {
  const int64_t battles = Battles();
  // The number of runs started serves as the level count, and the payer flag is fixed at false.
  return GetGlobalParametersWithUnit(battles, false, _units, GetAndSavePlaytime());
}

DictionaryPtr DataService::GetGlobalParametersWithUnit(
    int64_t levelCount, bool payer, const std::shared_ptr<DataUnitsVantor>& dataUnits,
    int64_t playtime) const {
  auto parameters = MakeDictionary({
      {"level_count", levelCount},
      {"payer", payer},
      {"subscription", "none"},
      {"soft_balance", Require(_moneyData).AmountValue()},
      {"shield_charge", _abilityCounter},
      {"playtime", playtime},
      {"connection", Platform::Current().IsReachable()},
  });
  // In this event a missing colour is "NULL" and a missing number 0.
  AddVehicle(*parameters, dataUnits, kNoId, 0);
  return parameters;
}

DictionaryPtr DataService::GetParametersForSendStart() const {
  const auto level = CurrentLevel();
  // Levels are counted from 0 inside the game and from 1 in analytics: index 4 is sent as 5.
  // Entries are evaluated in order, so Require checks _levels before Cycle is called on it.
  return MakeDictionary({
      {"level_number", Require(_levels).Current() + 1},
      {"level_name", IdOr(level, kNoId)},
      {"level_loop", _levels->Cycle()},
  });
}

DictionaryPtr DataService::GetDefaultParametersForSendFinish() const {
  auto parameters = MakeDictionary();
  // Here a missing colour or number is sent as a null value, but a missing car id is still the
  // text "NULL".
  AddVehicle(*parameters, _units, nullptr, nullptr);
  const auto level = CurrentLevel();
  parameters->Set("police", level ? Value(level->PoliceState()) : Value());
  return parameters;
}

DictionaryPtr DataService::GetParametersForSendFinish(ResultType result) const {
  const auto level = CurrentLevel();
  if (!level) {
    Log::Exception(AnalyticsException(
        Format("Can not get {0} finish level analytics data", EnumName(result))));
    return nullptr;
  }

  // Every result but Victory is sent as "lose". A win reports a progress of 100 whatever was
  // measured, while a loss at half the way reports 0.5 * 100 = 50.
  const bool isWon = result == ResultType::Victory;
  // A current level exists only if _levels does, so _levels needs no check of its own from here
  // on.
  return MakeDictionary({
      {"level_name", level->ReferenceId()},
      {"level_number", _levels->Current() + 1},
      {"progress", isWon ? 100.0f : ExtensionMethods::Round(level->ReachedWayProgress() * 100)},
      {"result", isWon ? "win" : "lose"},
      {"time", ExtensionMethods::Round(level->Duration())},
      {"level_loop", _levels->Cycle()},
      {"continue", level->RevivesCount()},
      {"police", level->PoliceState()},
      {"accelerations", level->AccelerationsCount()},
      {"tricks", level->NearMissCount()},
      {"accidents", level->AccidentsCount()},
      {"next_waypoint", level->NextWaypointIndex()},
  });
}

Task<> DataService::BindWhenLoaded() {
  co_await WaitUntil([this] { return _files.LoadingComplete(); });
  // The collections come first, because the next two steps search _resources.
  BindCollections();
  SetRegistrationDate();
  BindRecords();

  // Both flags are set before the event, so a listener that asks LoadingComplete gets true.
  // IsReady can be switched again from outside; LoadingComplete has no setter.
  _isReady = true;
  _loadingCompleted = true;
  OnDataLoaded.Raise();
}

void DataService::BindCollections() {
  _units = GetDatas<DataUnitsVantor>(ReferenceType::Units);
  _resources = GetDatas<DataResources>(ReferenceType::Resources);
  _actions = GetDatas<DataActions>(ReferenceType::Actions);
  _bools = GetDatas<DataBools>(ReferenceType::Bools);
  // The levels are stored under the kind Scenes.
  _levels = GetDatas<DataLevels>(ReferenceType::Scenes);
  _strings = GetDatas<DataStrings>(ReferenceType::Strings);
}

// T comes from the member passed in, so the member's declared type decides as which class the
// record is looked up.
template <class T>
void DataService::Bind(std::shared_ptr<T>& record, const ReferenceGetter& getter) {
  record = GetData<T>(getter);
}

void DataService::BindRecords() {
  const DataConfig& keys = *_config;

  Bind(_moneyData, keys.MoneyPath());
  Bind(_levelKeysData, keys.LevelKeysPath());
  Bind(_lootBox, keys.LootBoxPath());
  Bind(_adsToMoney, keys.AdsToMoney());
  // The scores are looked up in _resources by id alone, so the kind in their keys has no effect.
  // _resources is used unchecked and must already be bound.
  _scores = _resources->GetItem<DataResource>(keys.Scores().ReferenceId());
  _bestScores = _resources->GetItem<DataResource>(keys.BestScores().ReferenceId());

  Bind(_privacy, keys.PrivacyBool());
  Bind(_soundsEnabled, keys.SoundBool());
  Bind(_vibrationEnabled, keys.HapticBool());
  Bind(_notificationEnabled, keys.NotificationsEnabled());
  Bind(_isFirstLaunch, keys.IsFirstLaunch());
  Bind(_dataRateUs, keys.RateUsKey());

  Bind(_battlesEndCount, keys.EndBattleCount());
  Bind(_lastAdsDate, keys.LastAdsDate());
  Bind(_bannerEnabled, keys.BannerEnabled());
  Bind(_adsLongId, keys.AdsLongId());
  Bind(_adsOrderId, keys.AdsLongOrderId());
  Bind(_launchesData, keys.LaunchesPath());
  // GetAndSavePlaytime copes with a null here, whereas the count bound next is demanded by
  // Battles.
  Bind(_commonPlaytime, keys.CommonPlaytimePath());
  Bind(_battles, keys.BattlesAnalytics());
  Bind(_lastRateUsLevelIndex, keys.LastRateUsLevelIndexId());

  Bind(_tokenData, keys.TokenData());
  Bind(_versionInfo, keys.VersionInfo());
  Bind(_analyticData, keys.AnalyticsPath());
}

}  // namespace vantor
