/*
 * Builds one list of back-ends per channel at construction, then passes each event to the members
 * of its list in order. Initialize starts the four back-ends, counts the launch and raises
 * OnInitialized, on which AnalyticsSender reports an unfinished level. Tech events and milestones
 * run as tasks that wait for the saved data, while the other events go out within the call. Global
 * parameters are added to plain, tech and push message events; ad, by-key and revenue events pass
 * as given.
 */
#include "integrations/analytics/analytics_service.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/display_info.h"
#include "engine/platform/platform.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/types/cheat_config.h"
#include "integrations/analytics/back_ends/app_metrica_service.h"
#include "integrations/analytics/back_ends/apps_flyer_api.h"
#include "integrations/analytics/back_ends/facebook_service.h"
#include "integrations/analytics/back_ends/firebase_service.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

DictionaryPtr DescribeDevice() {
  const SystemInfo& info = Platform::Current().Info();
  const DisplayInfo display = DisplayInfo::Detect();
  return MakeDictionary({{"ram", info.memoryMegabytes},
                         {"gpu_name", info.graphicsDevice},
                         {"cpu_name", info.processorType},
                         {"cpu_cores", info.processorCount},
                         {"cpu_freq", info.processorMegahertz},
                         {"resolution", Format("{0} x {1}", display.size.x, display.size.y)},
                         {"density", display.dotsPerInch}});
}

}  // namespace

// MakeChannel reads the back-end members, so those must stay declared ahead of the channels in the
// class. The null check on config sits in the first channel's initializer and covers the later
// ones. The config is not kept, so a change to its lists after this has no effect.
AnalyticsService::AnalyticsService(DataService& dataService,
                                   std::shared_ptr<AnalyticsConfig> config, AppsFlyerAPI& appsFlyer,
                                   AppMetricaService& appMetrica, FirebaseService& firebase,
                                   FacebookService& facebook,
                                   std::shared_ptr<AnalyticsConfigsProvider> configs,
                                   std::shared_ptr<CheatConfig> cheatConfig)
    : _dataService(dataService),
      _appsFlyerAPI(&appsFlyer),
      _appMetrica(appMetrica),
      _firebaseService(firebase),
      _facebookService(facebook),
      _configs(ThrowIfNull(std::move(configs))),
      _cheatConfig(ThrowIfNull(std::move(cheatConfig))),
      _eventsAnalyticsInstances(MakeChannel(ThrowIfNull(config)->EventsAnalitycs)),
      _adAnalyticsInstances(MakeChannel(config->ADAnalitycs)),
      _techAnalyticsInstances(MakeChannel(config->TechAnalitycs)),
      _eventsByKeyInstances(MakeChannel(config->EventsByKeyAnalytics)),
      _revenueInstances(MakeChannel(config->RevenueAnalytics)) {
  // Subscribed before Initialize starts Firebase, so a message or token that arrives during its
  // start is not missed.
  _subscriptions += firebase.OnMessageReceived.Add(this, &AnalyticsService::MessageReceivedHandler);
  _subscriptions += firebase.OnTokenReceived.Add(this, &AnalyticsService::TokenReceivedHandler);
}

void AnalyticsService::Initialize() {
  // Read before the count changes below, so the answer holds for the whole session. A count of 3
  // gives true; 0 or a negative count means a first launch.
  SetIsNotFirstLaunch(_dataService.Launches() > 0);
  _appsFlyerAPI->Initialize(_configs->AppsFlyerConfig, _cheatConfig->CheatBuild());
  _appMetrica.Initialize(IsNotFirstLaunch());
  _facebookService.Initialize();
  _firebaseService.Initialize();

  if (IsNotFirstLaunch()) {
    _dataService.IncrementLaunches();
  } else {
    SendTech("tech_data", DescribeDevice());
    _dataService.SetFirstLaunch();
  }
  SendMilestone("01_analytics_initialization_done");

  // Set before the event is raised, because AnalyticsSender's handler checks IsInitialized and
  // would otherwise leave the unfinished level unsent.
  _isInitialized = true;
  OnInitialized.Raise();
}

void AnalyticsService::SendEvent(const std::string& name, const DictionaryPtr& data) {
  const DictionaryPtr parameters = data ? data : MakeDictionary();
  // soft_balance serves as the mark that the global parameters are already in the map, as in a
  // restored level record. The back-ends of the channel share this one map.
  if (!parameters->Contains("soft_balance")) AddGlobalParameters(*parameters);
  for (IAnalytics* backEnd : _eventsAnalyticsInstances) backEnd->SendEvent(name, parameters);
}

void AnalyticsService::SendTech(const std::string& name, const DictionaryPtr& data) {
  _tasks.Run(SendTechWhenReady(name, data ? data : MakeDictionary()));
}

// The name is taken by value because the task can outlive the caller's string. The wait for
// loading must come before AddGlobalParameters, which adds nothing until then.
Task<> AnalyticsService::SendTechWhenReady(std::string name, DictionaryPtr data) {
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });
  co_await NextFrame();
  AddGlobalParameters(*data);
  // Holds the event while the launch count is negative. The global parameters were taken before
  // this wait, so they can be older than the moment of sending.
  co_await WaitUntil([this] { return _dataService.Launches() >= 0; });
  for (IAnalytics* backEnd : _techAnalyticsInstances) backEnd->SendTech(name, data);
}

void AnalyticsService::SendADS(const std::string& name, const AdInfo& info,
                               const DictionaryPtr& data) {
  // The map goes on unchanged, null included; unlike SendEvent, nothing is added here.
  for (IAnalytics* backEnd : _adAnalyticsInstances) backEnd->SendADS(name, info, data);
}

void AnalyticsService::SendEventsByKey(AnalyticsEventKey key, const std::string& name,
                                       const DictionaryPtr& data) {
  for (IAnalytics* backEnd : _eventsByKeyInstances) backEnd->SendEventsByKey(key, name, data);
}

void AnalyticsService::SendRevenue(const AdInfo& info, const DictionaryPtr& data) {
  for (IAnalytics* backEnd : _revenueInstances) backEnd->SendRevenue(info, data);
}

void AnalyticsService::SendBuffer() {
  // Only the event channel is flushed. The attribution back-end throws on a flush, so it must stay
  // out of this list.
  for (IAnalytics* backEnd : _eventsAnalyticsInstances) backEnd->SendBuffer();
}

void AnalyticsService::SendMilestone(const std::string& name) {
  // The flag is read at the call, not when the task sends, so Initialize must have set it by then.
  const DictionaryPtr data =
      MakeDictionary({{"name", name}, {"first_launch", !IsNotFirstLaunch()}});
  _tasks.Run(SendMilestoneWhenReady(name, data));
}

Task<> AnalyticsService::SendMilestoneWhenReady(std::string name, DictionaryPtr data) {
  co_await SendTechWhenReady("technical", std::move(data));
  // Noted after the await, so HasSentMilestone stays false while the event is still waiting.
  _sentMilestones.push_back(std::move(name));
}

bool AnalyticsService::HasSentMilestone(std::string_view name) const {
  return std::ranges::find(_sentMilestones, name) != _sentMilestones.end();
}

IAnalytics* AnalyticsService::GetAnalytics(AnalyticsType type) const {
  switch (type) {
    case AnalyticsType::AnalyticsAppsFlyer:
      return _appsFlyerAPI.Get();
    case AnalyticsType::AnalyticsAppMetrica:
      return &_appMetrica;
    case AnalyticsType::AnalyticsFirebase:
      return &_firebaseService;
    case AnalyticsType::AnalyticsFacebook:
      return &_facebookService;
    default:
      return nullptr;
  }
}

AnalyticsService::Channel AnalyticsService::MakeChannel(
    const std::vector<AnalyticsType>& types) const {
  Channel channel;
  for (const AnalyticsType type : types) {
    // Types without a back-end are skipped, so a channel holds no null. Order and repeats are
    // kept: a type listed twice gets its events twice.
    if (IAnalytics* backEnd = GetAnalytics(type)) channel.push_back(backEnd);
  }
  return channel;
}

void AnalyticsService::AddGlobalParameters(Dictionary& data) {
  if (!_dataService.LoadingComplete()) return;
  const DictionaryPtr globals = _dataService.GetGlobalParameters();
  for (const auto& [key, value] : Require(globals)) {
    // The event's own value wins over a global one with the same key.
    if (!data.Contains(key)) data.Set(key, value);
  }
}

void AnalyticsService::MessageReceivedHandler(const std::string& messageId) {
  const DictionaryPtr data = MakeDictionary({{"push_id", messageId}});
  AddGlobalParameters(*data);
  // Push messages bypass the channels: these two back-ends get them whatever the config lists, so
  // the global parameters are added by hand above.
  _appsFlyerAPI->SendEvent("push", data);
  _firebaseService.SendEvent("push", data);
}

void AnalyticsService::TokenReceivedHandler(const std::string& token) {
  // Goes to the attribution back-end alone, without the global parameters.
  _appsFlyerAPI->SendEvent("push_token_received", MakeDictionary({{"token", token}}));
}

}  // namespace vantor
