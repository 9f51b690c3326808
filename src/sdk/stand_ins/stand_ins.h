#pragma once

#include "engine/platform/preferences.h"
#include "sdk/sdks.h"
#include "sdk/stand_ins/analytics_stand_ins.h"
#include "sdk/stand_ins/call_record.h"
#include "sdk/stand_ins/consent_stand_in.h"
#include "sdk/stand_ins/device_stand_ins.h"
#include "sdk/stand_ins/in_game_ads_stand_in.h"
#include "sdk/stand_ins/mediation_stand_in.h"

namespace vantor {

// A local stand-in for every outside service. They send nothing off the machine; what they receive
// goes to "sdk-calls.jsonl" in the data folder, and what they keep to "sdk-preferences.json".
class StandIns {
 public:
  StandIns();
  ~StandIns();

  Sdks Sdk();

  CallRecord& Calls() { return _record; }
  Preferences& Store() { return _store; }
  MessagingStandIn& Messaging() { return _messaging; }

 private:
  CallRecord _record;
  Preferences _store;
  // The parent of all that they show.
  Ref<Node> _stage;

  MediationStandIn _mediation{_record, _stage};
  HeaderBiddingStandIn _headerBidding{_record};
  InGameAdsStandIn _inGameAds{_record};
  AttributionStandIn _attribution{_record};
  ProductAnalyticsStandIn _productAnalytics{_record};
  SocialEventsStandIn _socialEvents{_record};
  MessagingStandIn _messaging{_record};
  ConsentStandIn _consent{_record, _store, _stage};
  IdentityStandIn _identity{_record, _store};
  PermissionsStandIn _permissions{_record};
};

}  // namespace vantor
