#include "integrations/analytics/back_ends/firebase_service.h"

#include "data/values/data_string.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/analytics/analytics_configs.h"
#include "integrations/notifications/permissions_service.h"
#include "sdk/analytics/messaging_sdk.h"
#include "services/saves/data_service.h"

namespace vantor {

FirebaseService::FirebaseService(std::shared_ptr<FirebaseConfig> config, DataService& dataService,
                                 IPermissionsService& permissionsService, IMessagingSdk& sdk)
    : _config(ThrowIfNull(std::move(config))),
      _dataService(dataService),
      _permissionsService(permissionsService),
      _sdk(sdk) {}

template <class Argument>
auto FirebaseService::WhileRunning(void (FirebaseService::*handler)(Argument)) {
  return [self = Ref(this), handler](Argument argument) {
    if (self && !self->_isDisposed) (*self.*handler)(argument);
  };
}

void FirebaseService::Initialize() {
  _sdk.CheckAndFixDependencies(WhileRunning(&FirebaseService::DependenciesCheckedHandler));
}

void FirebaseService::Dispose() {
  _isDisposed = true;
  _messages = {};
}

// Only 64-bit numbers stay numbers.
void FirebaseService::SendEvent(const std::string& name, const DictionaryPtr& data) {
  if (!data) return;
  Dictionary parameters;
  for (const auto& [key, value] : *data) {
    parameters.Set(key,
                   value.Is<int64_t>() || value.Is<double>() ? value : Value(value.ToString()));
  }
  _sdk.LogEvent(name, parameters);
}

// An impression has already come through SendEvent.
void FirebaseService::SendADS(const std::string& name, const AdInfo&, const DictionaryPtr& data) {
  if (name != "ad_impression") SendEvent(IMessagingSdk::kPurchaseEvent, data);
}

void FirebaseService::DependenciesCheckedHandler(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Log::Error(Format("Could not resolve all Firebase dependencies: {0}", EnumName(status)));
    return;
  }
  _sdk.SetAnalyticsCollectionEnabled(true);
  _permissionsService.Provider().RequestNotificationPermission(
      WhileRunning(&FirebaseService::PermissionHandler));
}

void FirebaseService::PermissionHandler(bool isGranted) {
  if (!isGranted || !_config->SendMessagingToken) return;
  _messages =
      _sdk.OnMessageReceived.Add([this](const std::string& id) { OnMessageReceived.Raise(id); });
  _sdk.GetToken(WhileRunning(&FirebaseService::TokenHandler));
}

void FirebaseService::TokenHandler(const std::string& token) {
  DataString& stored = Require(_dataService.TokenData());
  if (token.empty() || token == stored.Value()) return;
  stored.Set(token);
  OnTokenReceived.Raise(token);
}

}  // namespace vantor
