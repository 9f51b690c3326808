#include "integrations/consent/user_consent_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/static_slot.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "integrations/consent/firebase_consent_manager.h"
#include "integrations/consent/popup/gdpr_window_controller.h"
#include "integrations/consent/popup/user_consent_localization.h"
#include "integrations/consent/steps/base_step.h"
#include "integrations/consent/user_consent_context.h"
#include "integrations/consent/user_consent_settings.h"

namespace vantor {

namespace {

constexpr char kProviderVersion[] = "10.3.0";

StaticSlot<UserConsentManager> instance;

GDPRWindowContents PopupContents(const UserConsentSettings& settings,
                                 const UserConsentLocalization& texts) {
  return {.headerText = texts.GetGDPRHeaderLocalized(),
          .mainText = texts.GetGDPRDescriptionLocalized(settings.CompanyName),
          .termsButton = texts.GetGDPRTermsButtonTextLocalized(),
          .privacyButton = texts.GetGDPRPrivacyButtonTextLocalized(),
          .linkTerms = settings.TermsLink,
          .linkPrivacy = settings.PrivacyLink,
          .accept = texts.GetAcceptText(),
          .isHindi = texts.GetIsHindi(),
          .goesOverflow = texts.IsOverflowRequired(),
          .isThai = texts.GetIsThai(),
          .isArabic = texts.GetIsArabic(),
          .companyName = settings.CompanyName,
          .companyLogo = settings.CompanyLogo,
          .topImage = settings.TopImage};
}

}  // namespace

UserConsentManager::UserConsentManager(IConsentProvider& provider, IMessagingSdk* analytics)
    : _provider(provider),
      _signals(std::make_unique<FirebaseConsentManager>(analytics, provider)),
      _context(std::make_unique<UserConsentContext>(kManagerVersion)),
      _settings(Content::Load<UserConsentSettings>("UserConsentSettings")),
      _localization(Content::Load<UserConsentLocalization>("UserConsentLocalization")) {
  if (!_settings) {
    throw ContentError(std::string(kLogPrefix) +
                       "Can't find User Consent Settings under Resources folder!");
  }
  _settings->CheckSteps();
  Log(Format("{0} version initialized!", kManagerVersion));
  Log(Format("Made for version {0} of the consent provider.", kProviderVersion));
  instance = this;
}

UserConsentManager::~UserConsentManager() {
  Expire();
  DestroyNow(_activePopup ? &_activePopup->GetNode() : nullptr);
}

UserConsentManager& UserConsentManager::Instance() { return *instance; }

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished, bool isGpp) {
  _context->IsGpp = isGpp;
  Log(Format("StartFlow called with isGpp: {0}", isGpp));
  _tasks.Run(StartFlowInternal(std::move(onFlowFinished)));
}

Task<> UserConsentManager::StartFlowInternal(std::function<void()> onFlowFinished) {
  try {
    std::vector<Task<>> parts;
    parts.push_back(Require(_settings->InitUcmStep).DoStep(this));
    parts.push_back(RunSteps());
    co_await WhenAll(std::move(parts));
    Log("UCM flow finished!");
  } catch (const std::exception& error) {
    LogError(Format("UCM flow exception: {0}", error.what()));
  }
  if (onFlowFinished) onFlowFinished();
}

Task<> UserConsentManager::RunSteps() {
  for (const auto& entry : _settings->Steps) {
    BaseStep& step = Require(entry);
    const std::string name = TypeName(typeid(step));
    if (!step.IsStepReadyToDo(*this)) {
      Log(name + " is skipped!");
      continue;
    }
    co_await step.DoStep(this);
    if (UcmStepFinishedCallback) UcmStepFinishedCallback(name);
  }
}

bool UserConsentManager::GdprConsent() const { return _context->GdprConsent(); }

void UserConsentManager::RemoveConsent() {
  _context->SetGdprConsent(false);
  _context->ResetCmpAnswered();
  _provider.Reset();
}

Task<> UserConsentManager::ShowGdprEngineUI(bool fromSettings, std::string languageCode) {
  UserConsentLocalization& texts = Require(_localization);
  if (!languageCode.empty()) texts.SetLanguage(languageCode);
  // Before the popup exists, so that a fault does not leave a dead one covering the game.
  const GDPRWindowContents contents = PopupContents(*_settings, texts);

  _lastGdprEngineAccepted = false;
  const auto popup = Instantiate(_settings->PopupTemplate)->GetComponent<GDPRWindowController>();
  _activePopup = popup;
  _isActivePopupFromSettings = fromSettings;

  const auto isAnswered = std::make_shared<bool>(false);
  popup->Initialize(
      [self = Ref(this), popup, fromSettings, isAnswered](bool accepted) {
        *isAnswered = true;
        if (self) self->PopupClosedHandler(popup, fromSettings, accepted);
      },
      contents);
  if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
  while (!*isAnswered) co_await NextFrame();
}

void UserConsentManager::PopupClosedHandler(const Ref<GDPRWindowController>& popup,
                                            bool fromSettings, bool accepted) {
  _lastGdprEngineAccepted = accepted;
  if (_activePopup == popup) {
    _activePopup = nullptr;
    _isActivePopupFromSettings = false;
  }
  if (popup) Destroy(&popup->GetNode());
  if (fromSettings) return;

  if (!accepted)
    return Log("GDPR window closed without acceptance (destroyed); consent not recorded.");
  _context->SetGdprConsent(true);
  Log("GDPR consent received!");
}

bool UserConsentManager::CloseGdprEngineUI() {
  if (!_activePopup) {
    Log("GDPR window controller not initialized!");
    return false;
  }
  if (!_isActivePopupFromSettings) {
    Log("Active GDPR window was not opened from settings!");
    return false;
  }
  _activePopup->Close();
  return true;
}

bool UserConsentManager::NeedShowCmpButton() const {
  return _provider.PrivacyOptionsRequirement() == PrivacyOptionsStatus::Required &&
         !_context->CmpInitializationError && Platform::Current().IsReachable() &&
         _context->CmpEverShown();
}

Task<> UserConsentManager::ShowCmpFromSettings() {
  co_await Require(_settings->SettingsCmpStep).DoStep(this);
}

Task<> UserConsentManager::TryShowCmpIfNeverShown() {
  const std::string called = "Showing CMP if it wasn't ever shown before called. ";
  if (_context->CmpConsentStatus == ConsentStatus::Unknown || _context->CmpInitializationError ||
      _context->CmpEverShown()) {
    co_return Log(called + "Seems like it was shown or not ready, or not necessary!");
  }
  Log(called + "Seems like it wasn't shown and ready!");
  co_await ShowCmpFromSettings();
}

Task<> UserConsentManager::ShowAtt() {
  co_await Require(_settings->PrewarmedAttUcmStep).DoStep(this);
}

void UserConsentManager::CheckATTStatus(
    const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback) {
  statusCallback(ATTManagerAuthorizationStatus::Authorised);
}

void UserConsentManager::Log(const std::string& message) { Log::Info(kLogPrefix + message); }

void UserConsentManager::LogWarning(const std::string& message) {
  Log::Warning(kLogPrefix + message);
}

void UserConsentManager::LogError(const std::string& message) { Log::Error(kLogPrefix + message); }

}  // namespace vantor
