#pragma once

#include <memory>

#include "engine/core/event.h"
#include "integrations/analytics/analytics_base.h"

namespace vantor {

class DataService;
class IMessagingSdk;
class IPermissionsService;
enum class DependencyStatus;
struct FirebaseConfig;

// The back-end for analytics with typed parameters, and for push messages.
class FirebaseService : public AnalyticsBase {
 public:
  FirebaseService(std::shared_ptr<FirebaseConfig> config, DataService& dataService,
                  IPermissionsService& permissionsService, IMessagingSdk& sdk);

  void Initialize();
  void Dispose() override;

  void SendEvent(const std::string& name, const DictionaryPtr& data) override;
  void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) override;

  // With the message's id.
  Event<const std::string&> OnMessageReceived;
  // Only for a token that differs from the stored one.
  Event<const std::string&> OnTokenReceived;

 private:
  // Wraps a handler so that an answer which comes after Dispose is dropped.
  template <class Argument>
  auto WhileRunning(void (FirebaseService::*handler)(Argument));

  void DependenciesCheckedHandler(DependencyStatus status);
  void PermissionHandler(bool isGranted);
  void TokenHandler(const std::string& token);

  std::shared_ptr<FirebaseConfig> _config;
  DataService& _dataService;
  IPermissionsService& _permissionsService;
  IMessagingSdk& _sdk;
  bool _isDisposed = false;

  Subscription _messages;
};

}  // namespace vantor
