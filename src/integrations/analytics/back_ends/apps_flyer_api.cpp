#include "integrations/analytics/back_ends/apps_flyer_api.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/analytics/analytics_configs.h"
#include "integrations/identity/user_identifier_helper.h"
#include "sdk/analytics/attribution_sdk.h"

namespace vantor {

namespace {

TextMap ToTexts(const Dictionary& data) {
  TextMap texts;
  for (const auto& [key, value] : data) {
    if (value.IsNull()) throw NullReferenceError("The parameter " + key + " has no value");
    texts[key] = value.ToString();
  }
  return texts;
}

template <class Call>
void TrySend(Call call) {
  try {
    call();
  } catch (const std::exception&) {
    Log::Error("CAN'T SEND APPSLYER EVENT");
  }
}

}  // namespace

void AppsFlyerAPI::Initialize(std::shared_ptr<AppsFlyerConfig> config, bool debug) {
  _config = ThrowIfNull(std::move(config));

  if (debug) Log::Warning("APPSFLYER START INIT");
  _sdk.Initialize(_config->DevKey(), _config->IOSAppId());
  if (debug) Log::Warning("APPSFLYER END INIT");

  _sdk.SetCustomerUserId(_user.UserId());
  _sdk.SetDebug(debug);

  if (debug) Log::Info("APPSFLYER TIMEOUT SET");
  _sdk.Start();
  if (debug) Log::Info("APPSFLYER START SDK");
  _isInitialized = true;
}

void AppsFlyerAPI::SendEvent(const std::string& name, const DictionaryPtr& data) {
  if (!_isInitialized) return;
  const TextMap texts = ToTexts(Require(data));
  TrySend([&] { _sdk.SendEvent(name, texts); });
}

void AppsFlyerAPI::SendADS(const std::string& name, const AdInfo&, const DictionaryPtr& data) {
  if (!_isInitialized) return;
  const AdRevenue revenue{.monetizationNetwork = Require(data).At("networkName").ToString(),
                          .mediationNetwork = "AppLovin",
                          .currency = "USD",
                          .revenue = data->At("value").As<double>()};
  if (name != "ad_revenue_max") return SendEvent(name, data);

  TextMap texts = ToTexts(*data);
  for (const char* key : {"networkName", "value", "currency"}) texts.erase(key);
  TrySend([&] { _sdk.LogAdRevenue(revenue, texts); });
}

void AppsFlyerAPI::SendEventsByKey(AnalyticsEventKey key, const std::string& name,
                                   const DictionaryPtr& data) {
  if (!_isInitialized || key != AnalyticsEventKey::LevelCompleted) return;
  const std::string level = Require(data).At("level_count").ToString();
  if (std::ranges::count(Require(_config).LevelsForSendFinish, level) == 0) return;
  TrySend([&] { _sdk.SendEvent(name + level, {}); });
}

void AppsFlyerAPI::SendTech(const std::string&, const DictionaryPtr&) {
  throw NotSupportedError("The attribution back-end takes no tech events");
}

void AppsFlyerAPI::SendRevenue(const AdInfo&, const DictionaryPtr&) {
  throw NotSupportedError("The attribution back-end takes no revenue events");
}

void AppsFlyerAPI::SendBuffer() {
  throw NotSupportedError("The attribution back-end has no buffer");
}

}  // namespace vantor
