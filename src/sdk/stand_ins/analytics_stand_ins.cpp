/*
 * Records the calls meant for the attribution, product analytics, social events and messaging
 * services instead of sending them. BehaviourOf and Answer take the name of a step and decide
 * whether it works, so callers can meet failures as well. Answers to the start-up calls set a flag
 * in each class that has one, and MessagingStandIn checks its flag before it accepts consent
 * calls.
 */
#include "sdk/stand_ins/analytics_stand_ins.h"

#include "engine/content/json.h"
#include "engine/platform/platform.h"
#include "sdk/mask.h"

namespace vantor {

void AttributionStandIn::Initialize(const std::string& devKey, const std::string& appId) {
  Record("Initialize", {{"devKey", Mask(devKey)}, {"appId", Mask(appId)}});
}

void AttributionStandIn::SetCustomerUserId(const std::string& userId) {
  Record("SetCustomerUserId", {{"userId", Mask(userId)}});
}

void AttributionStandIn::SetDebug(bool isDebug) { Record("SetDebug", {{"isDebug", isDebug}}); }

void AttributionStandIn::Start() { Record("Start"); }

void AttributionStandIn::SendEvent(const std::string& name, const TextMap& parameters) {
  Send("SendEvent", {{"name", name}}, parameters);
}

void AttributionStandIn::LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) {
  Send("LogAdRevenue",
       {{"monetizationNetwork", revenue.monetizationNetwork},
        {"mediationNetwork", revenue.mediationNetwork},
        {"currency", revenue.currency},
        {"revenue", revenue.revenue}},
       parameters);
}

// The shared path of SendEvent and LogAdRevenue, so the one "send" behaviour governs both. Fail
// throws and Silent returns, in both cases before anything is recorded.
void AttributionStandIn::Send(std::string call, Dictionary arguments, const TextMap& parameters) {
  const StandInBehaviour behaviour = BehaviourOf("send");
  if (behaviour == StandInBehaviour::Fail) throw Exception("The attribution service failed");
  if (behaviour == StandInBehaviour::Silent) return;

  Dictionary shown;
  // Only the key "token" is masked, by exact match: {token: abc, level: 3} is recorded as {token:
  // ***, level: 3}. An empty token stays empty.
  for (const auto& [key, text] : parameters) shown.Set(key, key == "token" ? Mask(text) : text);
  arguments.Set("parameters", std::move(shown));
  Record(std::move(call), std::move(arguments));
}

void ProductAnalyticsStandIn::Activate(const ProductAnalyticsOptions& options) {
  Record("Activate", {{"apiKey", Mask(options.apiKey)},
                      {"crashReporting", options.crashReporting},
                      {"sessionTimeout", options.sessionTimeoutSeconds},
                      {"locationTracking", options.locationTracking},
                      {"logs", options.logs},
                      {"firstActivationAsUpdate", options.firstActivationAsUpdate},
                      {"dataSending", options.dataSending},
                      {"userProfileId", Mask(options.userProfileId)}});

  // With a delay the flag is set later through Answer. Without one it is set before Activate
  // returns, so a caller can check it on its next line.
  if (Platform::Current().Settings().GetNumber(SettingKey("delay")) > 0) {
    Answer("activate", [this](bool worked) { _isActivated = worked; });
  } else {
    // Fail and Silent both leave the service not activated.
    _isActivated = BehaviourOf("activate") == StandInBehaviour::Normal;
  }
}

void ProductAnalyticsStandIn::SetUserProfileId(const std::string& userId) {
  Record("SetUserProfileId", {{"userId", Mask(userId)}});
}

void ProductAnalyticsStandIn::ReportEvent(const std::string& name, const std::string& json) {
  // Parsed so that the record holds the parameters as structured values, not as one long text.
  Record("ReportEvent", {{"name", name}, {"parameters", ParseJson(json)}});
}

void ProductAnalyticsStandIn::SendEventsBuffer() { Record("SendEventsBuffer"); }

void SocialEventsStandIn::Initialize(std::function<void()> onComplete) {
  Record("Initialize");
  Answer("initialize", [this, onComplete](bool worked) {
    // The flag is set before the callback, which can then already rely on it. After a failure
    // onComplete is not called at all.
    _isInitialized = worked;
    if (worked) onComplete();
  });
}

void SocialEventsStandIn::ActivateApp() { Record("ActivateApp"); }

void SocialEventsStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                      const Dictionary& parameters) {
  Record("LogAppEvent", {{"name", name},
                         {"valueToSum", valueToSum ? Value(*valueToSum) : Value()},
                         {"parameters", parameters}});
}

void MessagingStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
  Record("CheckAndFixDependencies");
  Answer("dependencies", [this, onComplete](bool worked) {
    // Set before onComplete, so that the callback can call SetConsent without being refused as too
    // early. Unlike in SocialEventsStandIn, the callback hears of a failure too.
    _isStarted = worked;
    onComplete(worked ? DependencyStatus::Available : DependencyStatus::Unavailable);
  });
}

void MessagingStandIn::SetConsent(const ConsentSignals& signals) {
  // The early check comes first and throws SdkNotInitializedError, which tells the caller that a
  // later attempt may work. The failure below is a plain Exception, and neither leaves a record.
  ThrowIfTooEarly();
  if (BehaviourOf("setConsent") == StandInBehaviour::Fail) {
    throw Exception("The messaging service failed");
  }

  const auto status = [](bool isGranted) { return isGranted ? "Granted" : "Denied"; };
  Record("SetConsent", {{"AnalyticsStorage", status(signals.analyticsStorage)},
                        {"AdStorage", status(signals.adStorage)},
                        {"AdUserData", status(signals.adUserData)},
                        {"AdPersonalization", status(signals.adPersonalization)}});
}

void MessagingStandIn::SetAnalyticsCollectionEnabled(bool isEnabled) {
  ThrowIfTooEarly();
  Record("SetAnalyticsCollectionEnabled", {{"isEnabled", isEnabled}});
}

void MessagingStandIn::LogEvent(const std::string& name, const Dictionary& parameters) {
  Record("LogEvent", {{"name", name}, {"parameters", parameters}});
}

void MessagingStandIn::GetToken(std::function<void(const std::string&)> onComplete) {
  Record("GetToken");
  // The token is read now and captured, so a setting changed before the answer arrives does not
  // affect it.
  const auto token = Platform::Current().Settings().GetString(SettingKey("token"), "sample-token");
  Answer("getToken", [token, onComplete](bool worked) { onComplete(worked ? token : ""); });
}

void MessagingStandIn::InjectMessage(const std::string& messageId) {
  // The id is captured by value because the event may be raised after this call has returned and
  // the caller's text is gone.
  After(0, [this, messageId] { OnMessageReceived.Raise(messageId); });
}

void MessagingStandIn::ThrowIfTooEarly() const {
  // Both conditions are needed: without the setting, consent calls made before the start are
  // accepted and recorded.
  if (!_isStarted && IsSet("refusesEarlyConsent")) {
    throw SdkNotInitializedError("The messaging service has not started");
  }
}

}  // namespace vantor
