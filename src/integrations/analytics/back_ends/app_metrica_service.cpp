/*
 * Activates the product analytics SDK and reports events to it with their parameters as one-line
 * JSON. Nothing is queued here before activation: a report made too early is logged and dropped.
 * Plain events first pass a filter that removes banner events and thins out repeated reports of
 * unavailable ads; ad and tech events skip it. If no user id is known at activation, one is
 * requested in the background and set later.
 */
#include "integrations/analytics/back_ends/app_metrica_service.h"

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "integrations/identity/user_identifier_helper.h"
#include "sdk/analytics/product_analytics_sdk.h"

namespace vantor {

namespace {

std::string TextOf(const DictionaryPtr& data, std::string_view key) {
  const Value* value = data ? data->Find(key) : nullptr;
  return value ? value->ToString() : "";
}

// The limit itself is still too early: after an event at 100, the next passes once now exceeds 100
// plus the cooldown.
bool HasCooledDown(double since, double now) {
  return since + AppMetricaService::AppmetricaAnalyticsCooldownTimeInSeconds < now;
}

}  // namespace

void AppMetricaService::Initialize(bool isNotFirstLaunch) {
  // Repeated calls do nothing until Dispose clears the flag.
  if (std::exchange(_isStarted, true)) return;
  SetIsNotFirstLaunch(isNotFirstLaunch);

  // An id made up of blanks counts as missing.
  const bool hasUserId = !Trim(_user.UserId()).empty();
  _sdk.Activate({.apiKey = Platform::Current().Settings().GetString(
                     "productAnalytics.apiKey", "00000000-0000-0000-0000-000000000000"),
                 .crashReporting = true,
                 .sessionTimeoutSeconds = 300,
                 .firstActivationAsUpdate = isNotFirstLaunch,
                 .dataSending = true,
                 .userProfileId = hasUserId ? _user.UserId() : ""});
  if (!hasUserId) _tasks.Run(RequestProfileId());
}

Task<> AppMetricaService::RequestProfileId() {
  Log::Error("[AppMetrica] Activated without user profile id");
  const OperationResult answer = co_await _user.Identity().RequestAsync();
  // An empty answer leaves the profile id unset, and no second request follows.
  if (!Trim(answer.Result).empty()) _sdk.SetUserProfileId(answer.Result);
}

void AppMetricaService::Dispose() {
  _isStarted = false;
  _tasks.CancelAll();
}

void AppMetricaService::SendEvent(const std::string& name, const DictionaryPtr& data) {
  // For example, video_ads_available with the ad_type banner is dropped, whatever its result.
  const bool isOfBanner = name.find("video") != std::string::npos &&
                          TextOf(data, "ad_type").find("banner") != std::string::npos;
  if (!isOfBanner && PassesThrottle(name, data)) Report(name, data);
}

void AppMetricaService::SendADS(const std::string& name, const AdInfo&, const DictionaryPtr& data) {
  Report(name, data);
}

void AppMetricaService::SendTech(const std::string& name, const DictionaryPtr& data) {
  Report(name, data);
}

void AppMetricaService::SendBuffer() {
  if (IsReady()) _sdk.SendEventsBuffer();
}

bool AppMetricaService::IsReady() const {
  if (_sdk.IsActivated()) return true;
  Log::Warning("[AppMetrica] Report skipped: AppMetrica is not activated yet");
  return false;
}

void AppMetricaService::Report(const std::string& name, const DictionaryPtr& data) {
  if (IsReady()) _sdk.ReportEvent(name, PrintJson(data, JsonStyle::OneLine));
}

bool AppMetricaService::PassesThrottle(const std::string& name, const DictionaryPtr& data) {
  if (name != "video_ads_available" || TextOf(data, "result") != "not_available") return true;

  // Rewarded and interstitial ads have cooldowns per placement; other types pass unthrottled.
  const std::string type = TextOf(data, "ad_type");
  if (type == "rewarded") return PassesRewarded(TextOf(data, "placement"), Time::Now());
  if (type == "interstitial") return PassesInterstitial(TextOf(data, "placement"), Time::Now());
  return true;
}

// One that passes also holds back those of every interstitial.
bool AppMetricaService::PassesRewarded(const std::string& placement, double now) {
  // An existing entry is left alone by emplace, so last holds the time of the last report that
  // passed. A new entry already holds now and would fail the cooldown test, hence isFirst. A
  // refused report does not move the time, so steady repeats cannot block a placement for good.
  const auto [last, isFirst] = _lastRewardPlacementUnAvailableTime.emplace(placement, now);
  if (!isFirst && !HasCooledDown(last->second, now)) return false;
  last->second = now;
  _interAfterRewardUnAvailableTime = now;
  return true;
}

bool AppMetricaService::PassesInterstitial(const std::string& placement, double now) {
  // Checked before emplace, so a report held back by a rewarded one leaves no entry and does not
  // start the placement's own cooldown.
  if (!HasCooledDown(_interAfterRewardUnAvailableTime, now)) return false;
  const auto [last, isFirst] = _lastInterPlacementUnAvailableTime.emplace(placement, now);
  if (!isFirst && !HasCooledDown(last->second, now)) return false;
  last->second = now;
  return true;
}

}  // namespace vantor
