#pragma once

namespace vantor {

class IAttributionSdk;
class IConsentProvider;
class IHeaderBiddingSdk;
class IIdentityPlugin;
class IInGameAdManager;
class IMediationSdk;
class IMessagingSdk;
class IProductAnalyticsSdk;
class ISocialEventsSdk;
class ISystemPermissions;

// Every outside service that the game talks to. They must outlive their users.
struct Sdks {
  IMediationSdk& mediation;
  IHeaderBiddingSdk& headerBidding;
  IInGameAdManager& inGameAds;
  IAttributionSdk& attribution;
  IProductAnalyticsSdk& productAnalytics;
  ISocialEventsSdk& socialEvents;
  IMessagingSdk& messaging;
  IConsentProvider& consent;
  IIdentityPlugin& identity;
  ISystemPermissions& permissions;
};

}  // namespace vantor
