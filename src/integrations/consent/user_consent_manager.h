#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class FirebaseConsentManager;
class GDPRWindowController;
class IConsentProvider;
class IMessagingSdk;
class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

enum class ATTManagerAuthorizationStatus { NotDetermined, Authorised, Denied, Restricted };
VANTOR_ENUM(ATTManagerAuthorizationStatus, NotDetermined, Authorised, Denied, Restricted);

// Asks for the player's consent at every launch, before any ads or analytics start: the game's own
// terms popup, and the consent provider's form in the countries that need it.
class UserConsentManager : public Object {
 public:
  static constexpr char kManagerVersion[] = "6.1.2";
  static constexpr char kLogPrefix[] = "[Zelkor User Consent Manager] ";

  // Without an analytics service the consent signals are only logged. Throws ContentError when the
  // settings asset is missing or its steps are out of order.
  UserConsentManager(IConsentProvider& provider, IMessagingSdk* analytics);
  ~UserConsentManager() override;

  // The one that was made last. Throws NullReferenceError when it is gone.
  static UserConsentManager& Instance();

  // The callback runs once, also after a fault.
  void StartFlow(std::function<void()> onFlowFinished, bool isGpp = false);
  // Told the class name of each step that has run.
  std::function<void(const std::string&)> UcmStepFinishedCallback;

  // Whether the player has accepted the terms. The provider's form has no bearing on it.
  bool GdprConsent() const;
  void RemoveConsent();

  // The terms popup; the task ends when it has closed. From the settings, nothing is recorded.
  Task<> ShowGdprEngineUI(bool fromSettings, std::string languageCode = {});
  // Closes a popup that was opened from the settings.
  bool CloseGdprEngineUI();
  bool LastGdprEngineAccepted() const { return _lastGdprEngineAccepted; }
  void SetLastGdprEngineAccepted(bool isAccepted) { _lastGdprEngineAccepted = isAccepted; }

  // The provider's privacy options.
  bool NeedShowCmpButton() const;
  Task<> ShowCmpFromSettings();
  Task<> TryShowCmpIfNeverShown();

  // Runs one of the tasks above for a caller that does not wait for it, and may be gone sooner.
  void Run(Task<> task) { _tasks.Run(std::move(task)); }

  // Tracking needs no authorisation on this platform.
  Task<> ShowAtt();
  static void CheckATTStatus(
      const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback);
  static bool IsIosAttVersion() { return false; }

  // For the steps.
  UserConsentSettings& Settings() { return *_settings; }
  UserConsentContext& Context() { return *_context; }
  IConsentProvider& Provider() { return _provider; }
  FirebaseConsentManager& Signals() { return *_signals; }

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

 private:
  Task<> StartFlowInternal(std::function<void()> onFlowFinished);
  Task<> RunSteps();
  void PopupClosedHandler(const Ref<GDPRWindowController>& popup, bool fromSettings, bool accepted);

  IConsentProvider& _provider;
  std::unique_ptr<FirebaseConsentManager> _signals;
  std::unique_ptr<UserConsentContext> _context;
  std::shared_ptr<UserConsentSettings> _settings;
  std::shared_ptr<UserConsentLocalization> _localization;
  Ref<GDPRWindowController> _activePopup;
  bool _isActivePopupFromSettings = false;
  bool _lastGdprEngineAccepted = false;

  TaskScope _tasks;
};

}  // namespace vantor
