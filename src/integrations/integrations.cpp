/*
 * Wires the integration services together and hands out references to them. The private Parts
 * struct holds them all by value, and its constructor passes the earlier ones to the later ones:
 * the user helper to attribution, product analytics and mediation, the four analytics back ends to
 * analytics, and mediation and the sender to ads. The public class only forwards to that struct,
 * which keeps the services' headers out of its own.
 */
#include "integrations/integrations.h"

#include "engine/content/content.h"
#include "foundations/types/cheat_config.h"
#include "integrations/ads/ads_app_lovin.h"
#include "integrations/ads/ads_configs.h"
#include "integrations/ads/ads_service.h"
#include "integrations/ads/interstitial_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "integrations/analytics/analytics_service.h"
#include "integrations/analytics/back_ends/app_metrica_service.h"
#include "integrations/analytics/back_ends/apps_flyer_api.h"
#include "integrations/analytics/back_ends/facebook_service.h"
#include "integrations/analytics/back_ends/firebase_service.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/identity/user_identifier_helper.h"
#include "integrations/notifications/permissions_service.h"

namespace vantor {

namespace {

// The path follows from the config's type alone, so a call names the type and nothing else.
template <class T>
std::shared_ptr<T> Config() {
  return Content::Load<T>(StaticConfig::Path<T>());
}

}  // namespace

// Members are built in the order of their declarations, whatever the order of the initializer
// list. Each one that is passed to another must therefore be declared above it; moving user below
// attribution, for example, would pass on an object not yet built. Destruction runs the other way,
// so users go before what they use.
struct Integrations::Parts {
  Parts(const Sdks& sdks, DataService& data, GameLoopService& gameLoop, WarningService& warnings)
      : consent(sdks.consent, &sdks.messaging),
        user(sdks.identity),
        permissions(sdks.permissions),
        attribution(sdks.attribution, user),
        productAnalytics(sdks.productAnalytics, user),
        messaging(Config<FirebaseConfig>(), data, permissions, sdks.messaging),
        socialEvents(sdks.socialEvents),
        analytics(data, Config<AnalyticsConfig>(), attribution, productAnalytics, messaging,
                  socialEvents, Config<AnalyticsConfigsProvider>(), Config<CheatConfig>()),
        sender(data, analytics, gameLoop),
        mediation(Config<AdsContainerConfig>(), Config<AdsAppLovinConfig>(),
                  Config<AdsBaseConfig>(), messaging, sdks, user),
        interstitials(Config<InterstitialConfig>(), data),
        ads(data, Config<AdsRestrictionsConfig>(), mediation, sender, warnings, interstitials) {}

  UserConsentManager consent;
  UserIdentifierHelper user;
  PermissionsService permissions;
  AppsFlyerAPI attribution;
  AppMetricaService productAnalytics;
  FirebaseService messaging;
  FacebookService socialEvents;
  AnalyticsService analytics;
  AnalyticsSender sender;
  AdsAppLovin mediation;
  InterstitialService interstitials;
  AdsService ads;
};

Integrations::Integrations(const Sdks& sdks, DataService& dataService, GameLoopService& gameLoop,
                           WarningService& warnings)
    : _sdks(sdks), _parts(std::make_unique<Parts>(sdks, dataService, gameLoop, warnings)) {}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares the name.
Integrations::~Integrations() = default;

// _parts is never replaced, so this reference and those from the accessors below hold until the
// Integrations object is destroyed.
UserConsentManager& Integrations::Consent() { return _parts->consent; }

UserIdentifierHelper& Integrations::UserIdentifier() { return _parts->user; }

AnalyticsService& Integrations::Analytics() { return _parts->analytics; }

AnalyticsSender& Integrations::Sender() { return _parts->sender; }

AdsAppLovin& Integrations::Mediation() { return _parts->mediation; }

AdsService& Integrations::Ads() { return _parts->ads; }

}  // namespace vantor
