/*
 * Runs the start-up as one chain of coroutines, held by the object's task scope. Where the chain
 * depends on something else, it waits on a condition: the consent flag that a callback sets, the
 * loaded data, the ready player, the reported menu. The consent answer is carried from the first
 * step to the second, which stores it and then either stops or goes on to the services and the
 * base page.
 */
#include "app/game_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "integrations/ads/ads_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "integrations/analytics/analytics_service.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/identity/user_identifier_helper.h"
#include "integrations/integrations.h"
#include "road/player/player_service.h"
#include "screens/windows_service.h"
#include "sdk/ads/mediation_sdk.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Once the terms are settled nobody waits on the player, so the loading runs at full speed.
class Hurry {
 public:
  Hurry() { Engine::Current().SetHurried(true); }
  Hurry(const Hurry&) = delete;
  Hurry& operator=(const Hurry&) = delete;
  ~Hurry() {
    // The guard may outlive the engine, so the engine's existence is tested before the setting is
    // put back.
    if (Engine::Exists()) Engine::Current().SetHurried(false);
  }
};

}  // namespace

GameService::GameService(DataService& dataService, WindowsService& windowsService,
                         PlayerService& playerService, Integrations& integrations)
    : _dataService(dataService),
      _windowsService(windowsService),
      _playerService(playerService),
      _integrations(integrations) {
  // The scope is the last member and so is destroyed first, while the flag and the references that
  // the coroutines read are still there.
  _tasks.Run(Vital(Start()));
}

Task<> GameService::Start() {
  const bool hasConsent = co_await GetUserPolicyConsentAsync();
  co_await InitializeAndEnterGameAsync(hasConsent);
}

Task<bool> GameService::GetUserPolicyConsentAsync() {
  Log("Start waiting for user policy consent");
  // The flow may answer after this object is gone, so the callback tests its reference before it
  // touches the flag. An answer given at once also works, because the wait below looks at the flag
  // and not at the call.
  _integrations.Consent().StartFlow([self = Ref(this)] {
    if (self) self->_isConsentFlowFinished = true;
  });
  co_await WaitUntil([this] { return _isConsentFlowFinished; });

  const bool hasConsent = _integrations.Consent().GdprConsent();
  Log(Format("User policy consent request completed with result - {0} ", hasConsent));
  co_return hasConsent;
}

Task<> GameService::InitializeAndEnterGameAsync(bool hasConsent) {
  // Lives to the end of this coroutine, so the hurry covers the wait for the menu too, and the
  // early return also ends it.
  const Hurry hurry;
  Log("Start initialize sdk and enter game");
  co_await _integrations.UserIdentifier().Initialize();
  // Consent is written into the data just below, so loading must be complete first.
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });

  // Done before the test, so that a refusal is recorded as well, and before the ads start, so that
  // mediation has the answer by then.
  SaveUserConsentResult(hasConsent);
  if (!hasConsent) {
    Log("Initialization aborted. No user consent");
    co_return;
  }
  InitializeAnalytics();
  InitializeAdvertising();
  co_await EnterGameAsync();
}

void GameService::SaveUserConsentResult(bool hasConsent) {
  Log(Format("Save user consent result - {0}", hasConsent));
  _dataService.SetUserConsent(hasConsent);
  _integrations.Sdk().mediation.SetHasUserConsent(hasConsent);
}

void GameService::InitializeAnalytics() {
  Log("Start initialize analytics");
  _integrations.Analytics().Initialize();
}

void GameService::InitializeAdvertising() {
  Log("Start initialize advertising");
  _integrations.Ads().Initialize();
}

Task<> GameService::EnterGameAsync() {
  Log("Start entering game");
  co_await WaitUntil([this] { return _playerService.IsPlayerReady(); });
  _windowsService.OnRequestPage(Page::Base);
  // The menu sets itself up over the next few frames, and says so; till then it is still loading.
  co_await WaitUntil([this] { return _integrations.Sender().HasReportedMenu(); });
}

void GameService::Log(std::string_view message) {
  // A name before "::" is looked up without regard to functions, so this Log is the engine's
  // logger and not the method itself.
  Log::Info(Format("[{0}][{1}] - {2}", LOG_TAG, Platform::Current().Name(), message));
}

}  // namespace vantor
