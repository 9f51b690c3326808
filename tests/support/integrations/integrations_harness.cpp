#include "support/integrations/integrations_harness.h"

#include "engine/platform/platform.h"
#include "foundations/localization/localization.h"
#include "foundations/localization/localization_service.h"
#include "integrations/identity/user_identifier_helper.h"
#include "sdk/stand_ins/overlays/sample_ad_card.h"
#include "sdk/stand_ins/stand_ins.h"
#include "services/warnings/warning_config.h"
#include "support/canvas_probe.h"

namespace vantor {

namespace {

void RunUntilOrThrow(EngineHarness& engine, const char* what,
                     const std::function<bool()>& condition) {
  // The wait has RunUntil's default limit, 10 seconds of game time.
  if (!engine.RunUntil(condition))
    throw InvalidOperationError(std::string("Waited in vain for ") + what);
}

Ref<SampleAdCard> OpenAd() { return Scene::Root().GetComponentInChildren<SampleAdCard>(); }

void CloseAd(EngineHarness& engine, std::string_view button) {
  // The ad is looked up anew at each check, as it may not exist yet when the wait begins. An ad
  // that is up is not enough: its button must be active too, which is how waiting for "Done"
  // differs from "Close".
  RunUntilOrThrow(engine, "an ad", [&] {
    return OpenAd() && OpenAd()->GetNode().FindDescendant(button)->IsActiveInHierarchy();
  });
  engine.RunFrames();
  TapNode(engine, *OpenAd()->GetNode().FindDescendant(button));
  engine.RunFrames(2);
}

}  // namespace

SdkCalls::SdkCalls(StandIns& standIns)
    : _subscription(
          standIns.Calls().OnCall.Add([this](const SdkCall& call) { _calls.push_back(call); })) {}

std::vector<Dictionary> SdkCalls::Of(std::string_view sdk, std::string_view name) const {
  std::vector<Dictionary> found;
  for (const SdkCall& call : _calls) {
    if (call.sdk == sdk && call.name == name) found.push_back(call.arguments);
  }
  return found;
}

std::vector<Dictionary> SdkCalls::Events(std::string_view name) const {
  std::vector<Dictionary> found;
  for (const Dictionary& report : Of("productAnalytics", "ReportEvent")) {
    // Parameters are held by pointer, so the dictionary itself is copied into the result, which
    // then does not depend on the recorded calls. Every report of that name must carry a
    // dictionary here.
    if (report.At("name") == name) found.push_back(*report.At("parameters").As<DictionaryPtr>());
  }
  return found;
}

void SetStandIn(std::string_view setting, Value value) {
  // A setting of "mediation.load" is stored as "standIns.mediation.load".
  Platform::Current().Settings().Set("standIns." + std::string(setting), std::move(value));
}

void WatchAd(EngineHarness& engine) { CloseAd(engine, "Done"); }

void SkipAd(EngineHarness& engine) { CloseAd(engine, "Close"); }

bool IsAdOpen() { return static_cast<bool>(OpenAd()); }

IntegrationsHarness::IntegrationsHarness(EngineHarness& engine, DataHarness& data, Start start)
    : _engine(engine), _data(data) {
  // Stopped constructs nothing, Built stops after the constructors, and Started goes on until ads
  // are loaded.
  if (start != Start::Stopped) Launch();
  if (start != Start::Started) return;
  StartServices();
  WaitForAds();
}

IntegrationsHarness::~IntegrationsHarness() { Quit(); }

void IntegrationsHarness::Launch() {
  _standIns = std::make_unique<vantor::StandIns>();
  // Subscribes before the services are constructed, so calls made by their constructors are
  // recorded as well.
  _calls = std::make_unique<SdkCalls>(*_standIns);
  _localization = std::make_unique<LocalizationService>(
      Node::Create("Localization")->AddComponent<vantor::Localization>(),
      Content::Load<LocalizationConfig>(StaticConfig::Path<LocalizationConfig>()));
  _warnings = std::make_unique<WarningService>(
      Content::Load<WarningConfig>(StaticConfig::Path<WarningConfig>()), *_localization);
  _integrations =
      std::make_unique<Integrations>(_standIns->Sdk(), _data.Data(), _data.GameLoop(), *_warnings);
}

void IntegrationsHarness::StartServices() {
  TaskScope tasks;
  // The scope must outlive the wait, since it owns the running task. The identifier is ready
  // before loading finishes and before analytics and ads start.
  tasks.Run(All().UserIdentifier().Initialize());
  RunUntilOrThrow(_engine, "the identifier", [&] { return !tasks.IsRunning(); });
  _data.FinishLoading();
  Analytics().Initialize();
  Ads().Initialize();
}

void IntegrationsHarness::WaitForAds() {
  RunUntilOrThrow(_engine, "ads to load",
                  [this] { return Ads().AdAvailable("revive") && Ads().AdAvailable("garage"); });
}

void IntegrationsHarness::Quit() {
  _integrations.reset();
  _warnings.reset();
  _localization.reset();
  _calls.reset();
  _standIns.reset();
}

void IntegrationsHarness::Relaunch() {
  Quit();
  _data.Relaunch();
  // The services are constructed but not started, as with Built; StartServices and WaitForAds are
  // left to the caller.
  Launch();
}

LocalizationService& IntegrationsHarness::Localization() const { return Require(_localization); }

}  // namespace vantor
