#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "integrations/ads/ads_data.h"
#include "integrations/ads/logic/ads_logic.h"

namespace vantor {

class FirebaseService;
class IHeaderBiddingSdk;
class UserIdentifierHelper;
struct AdsAppLovinConfig;
struct AdsBaseConfig;
struct AdsContainerConfig;
struct Sdks;

// The adapter over the mediation service: starts it, keeps the placements, and tells of each show,
// its outcome and its revenue.
class AdsAppLovin {
 public:
  using Callback = std::function<void(bool)>;

  AdsAppLovin(const std::shared_ptr<AdsContainerConfig>& containerConfig,
              std::shared_ptr<AdsAppLovinConfig> config, std::shared_ptr<AdsBaseConfig> baseConfig,
              FirebaseService& firebase, const Sdks& sdks, const UserIdentifierHelper& user);
  ~AdsAppLovin();

  void Init();
  void Dispose();

  // Null for an unknown id; of two with the same id, the later.
  AdsPlacementBase* GetPlacement(const std::string& placementId) const;
  bool AdAvailable(const std::string& placementId, AdsPlacementBase*& placement) const;
  // The callback travels with OnAdsShown. A banner has no outcome.
  void ShowAds(const std::string& placementId, Callback callback);
  void StopAds(const std::string& placementId);

  Event<> OnInitialized;
  Event<const AdsAnalyticsData&> OnAdsShowStarted;
  Event<const std::string&, bool> OnAdsComplete;
  Event<const AdsAnalyticsData&, bool, const Callback&> OnAdsShown;
  Event<const RevenuePayData&> OnRevenuePaid;
  Event<const AdInfo&> OnBannerAdLoaded;

 private:
  void InitHeaderBidding();
  void SdkInitializedHandler();
  void RevenuePaidHandler(const AdInfo& info);

  std::shared_ptr<AdsAppLovinConfig> _config;
  std::shared_ptr<AdsBaseConfig> _baseConfig;
  FirebaseService& _firebase;
  IMediationSdk& _sdk;
  IHeaderBiddingSdk& _headerBidding;
  const UserIdentifierHelper& _user;
  AdsLogicContext _logicContext;
  Ref<Node> _container;

  Subscriptions _subscriptions;
};

}  // namespace vantor
