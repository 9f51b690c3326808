/*
 * Connects the game's ad placements to the mediation SDK and reports their results and revenue.
 * Init prepares the SDK, and SdkInitializedHandler then subscribes to its callbacks and connects
 * and loads the placements under one container node. ShowAds looks a placement up by id, announces
 * the attempt and hands its outcome to the listeners. Dispose undoes the subscriptions and
 * connections, which matters because the placements outlive this object.
 */
#include "integrations/ads/ads_app_lovin.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/ads/ads_configs.h"
#include "integrations/ads/ads_placement_base.h"
#include "integrations/analytics/back_ends/firebase_service.h"
#include "integrations/identity/user_identifier_helper.h"
#include "sdk/ads/header_bidding_sdk.h"
#include "sdk/ads/mediation_sdk.h"
#include "sdk/sdks.h"

namespace vantor {

namespace {

// A failed result wins over a click: false with clicked set still gives "canceled".
const char* OutcomeText(bool result, bool clicked) {
  if (!result) return "canceled";
  return clicked ? "clicked" : "watched";
}

}  // namespace

AdsAppLovin::AdsAppLovin(const std::shared_ptr<AdsContainerConfig>& containerConfig,
                         std::shared_ptr<AdsAppLovinConfig> config,
                         std::shared_ptr<AdsBaseConfig> baseConfig, FirebaseService& firebase,
                         const Sdks& sdks, const UserIdentifierHelper& user)
    : _config(ThrowIfNull(std::move(config))),
      _baseConfig(ThrowIfNull(std::move(baseConfig))),
      _firebase(firebase),
      _sdk(sdks.mediation),
      _headerBidding(sdks.headerBidding),
      _user(user),
      _logicContext{sdks.mediation} {
  // The container config is only checked for null here; it is not kept.
  ThrowIfNull(containerConfig);
  _container = Node::Create("AdsContainer");
}

AdsAppLovin::~AdsAppLovin() {
  // Placements are disconnected before the node they were loaded under is destroyed.
  Dispose();
  DestroyNow(_container);
}

void AdsAppLovin::Init() {
  // An SDK that is already running is handled at once. Otherwise the handler is added before
  // Initialize is called below, so the event cannot be missed.
  if (_sdk.IsInitialized()) {
    SdkInitializedHandler();
  } else {
    _subscriptions += _sdk.OnInitialized.Add(this, &AdsAppLovin::SdkInitializedHandler);
  }

  _sdk.SetUserId(_user.UserId());
  _sdk.SetSdkKey(_config->SDKKey());
  // Header bidding is set up, like the user id and the key, before mediation starts.
  InitHeaderBidding();
  _sdk.Initialize();
  _sdk.SetCreativeDebuggerEnabled(false);
}

void AdsAppLovin::InitHeaderBidding() {
  const std::string appId = _config->AmazonAppId();
  // Without an app id header bidding stays off and mediation runs alone.
  if (appId.empty()) return;

  const bool isDebug = Platform::Current().IsDevelopmentBuild();
  _headerBidding.Initialize(appId);
  _headerBidding.EnableLogging(isDebug);
  _headerBidding.EnableTesting(isDebug);
}

void AdsAppLovin::SdkInitializedHandler() {
  for (AdCallbacks* format :
       {&_sdk.Interstitial, &_sdk.Rewarded, &_sdk.Banner, &_sdk.MediumRectangle}) {
    _subscriptions += format->OnRevenuePaid.Add(this, &AdsAppLovin::RevenuePaidHandler);
  }
  _subscriptions +=
      _sdk.Banner.OnLoaded.Add([this](const AdInfo& info) { OnBannerAdLoaded.Raise(info); });

  for (const auto& placement : _baseConfig->PlacementsList) {
    // Each placement is connected before it loads, and OnInitialized comes last, so its listeners
    // find all placements connected.
    Require(placement).Connect(_logicContext);
    placement->Load(_container);
  }
  OnInitialized.Raise();
}

// The placements belong to a shared asset, which outlives the adapter.
void AdsAppLovin::Dispose() {
  _subscriptions.Clear();
  for (const auto& placement : _baseConfig->PlacementsList) {
    // Null entries are skipped here, while the loading loop passes them through Require.
    if (placement) placement->Disconnect();
  }
  _logicContext.alreadyRequestedAds = false;
}

// The list is searched from the end, so of two placements with the same id the later one wins. The
// list keeps ownership of the returned object; an unknown id gives null.
AdsPlacementBase* AdsAppLovin::GetPlacement(const std::string& placementId) const {
  const auto& list = _baseConfig->PlacementsList;
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& placement) {
    return Require(placement).PlacementId() == placementId;
  });
  return found == list.rend() ? nullptr : found->get();
}

// placement is set even when the result is false: null means an unknown id, anything else a
// placement that is not ready.
bool AdsAppLovin::AdAvailable(const std::string& placementId, AdsPlacementBase*& placement) const {
  placement = GetPlacement(placementId);
  return placement && placement->Ready();
}

void AdsAppLovin::ShowAds(const std::string& placementId, Callback callback) {
  AdsPlacementBase* placement = GetPlacement(placementId);
  if (!placement) {
    // An unknown id answers the callback at once and raises no event.
    if (callback) callback(false);
    return;
  }

  // Banners skip this block, so they raise neither event here and do not use the callback.
  if (placement->Type() != AdType::Banner) {
    OnAdsShowStarted.Raise({"video_ads_available", *placement,
                            placement->Ready() ? "success" : "not_available", placement->Info()});
    // The completion handler is set before Show, so an outcome reported during that call is not
    // lost. It holds its own copy of the callback, as it may run after ShowAds has returned.
    placement->SetOnAdsComplete([this, placement, callback](const std::string& id, bool result,
                                                            bool clicked,
                                                            const std::optional<AdInfo>& info) {
      OnAdsComplete.Raise(id, result);
      // The callback is not called here but passed on to the listeners of OnAdsShown with the
      // result.
      OnAdsShown.Raise({"video_ads_watch", *placement, OutcomeText(result, clicked), info}, result,
                       callback);
    });
  }
  // Show is called even when the placement is not ready; the event above has then reported
  // "not_available".
  placement->Show(_container);
}

void AdsAppLovin::StopAds(const std::string& placementId) {
  if (AdsPlacementBase* placement = GetPlacement(placementId)) placement->Stop();
}

void AdsAppLovin::RevenuePaidHandler(const AdInfo& info) {
  // Negative revenue is dropped before both reports, while zero still counts as an impression.
  if (info.revenue < 0) return;

  _firebase.SendEvent("ad_impression", MakeDictionary({{"ad_platform", "AppLovin"},
                                                       {"ad_source", info.networkName},
                                                       {"ad_unit_name", info.adUnitId},
                                                       {"ad_format", info.adFormat},
                                                       {"value", info.revenue},
                                                       {"currency", "USD"}}));
  OnRevenuePaid.Raise({.Revenue = info.revenue,
                       .ADUnitIdentifier = info.adUnitId,
                       .CountryCode = _sdk.CountryCode(),
                       .NetworkName = info.networkName,
                       .Placement = info.placement,
                       .NetworkPlacement = info.networkPlacement,
                       .ADInfo = info});
}

}  // namespace vantor
