/*
 * Offers four panel entries: two open the mediation debuggers and two show an ad through a game
 * placement. The debuggers go to the mediation SDK and are held back until it is initialized. The
 * ads go through the ads service, which is asked first whether the placement is available. A
 * request that can't be met ends in a log line and does nothing else.
 */
#include "devtools/cheats/ads_cheats.h"

#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_groups.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "integrations/ads/ads_service.h"
#include "sdk/ads/mediation_sdk.h"

namespace vantor {

void AdsCheats::OpenMediationDebugger() {
  if (CheckInitialized()) _mediation.ShowMediationDebugger();
}

void AdsCheats::OpenCreativeDebugger() {
  if (CheckInitialized()) CheatActions::ShowCreativeDebugger(_mediation);
}

// Logs the refusal itself, so the callers need only skip their work on false.
bool AdsCheats::CheckInitialized() const {
  if (_mediation.IsInitialized()) return true;
  Log::Error("[Cheats] Max SDK is not initialized");
  return false;
}

// An unavailable placement gets a warning and no show request, so the result callback is never set
// up for it.
void AdsCheats::ShowPlacement(const std::string& id) {
  if (!_ads.AdAvailable(id)) {
    return Log::Warning("[Cheats] Ads placement '" + id + "' is not ready or not available.");
  }
  // The callback holds its own copy of the id, so it can still name the placement if it runs after
  // this call has returned.
  _ads.ShowAds(id, [id](bool result) {
    Log::Info(Format("[Cheats] Ads '{0}' finished with result {1}.", id, result));
  });
}

// The actions capture this object, so it must outlive every use of the table.
CheatTable AdsCheats::Cheats() {
  CheatTable table;
  table.cheats = {
      {.cheat = {CheatGroups::kAds, "Open Mediation Debugger", 0},
       .description = {{"Открывает MAX Mediation Debugger."}},
       .tags = {"max", "applovin", "mediation", "debugger"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "ads"}},
       .run = [this](const Value&) { OpenMediationDebugger(); }},
      {.cheat = {CheatGroups::kAds, "Open Creative Debugger", 10},
       .description = {{"Открывает MAX Creative Debugger."}},
       .tags = {"max", "applovin", "creative", "debugger"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "ads"}},
       .run = [this](const Value&) { OpenCreativeDebugger(); }},
      {.cheat = {CheatGroups::kAds, "Show Rewarded", 20},
       .description = {{"Показывает ревард через игровой плейсмент."}},
       .tags = {"ads", "rewarded", "test"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "ads"}},
       .run = [this](const Value&) { ShowRewarded(); }},
      {.cheat = {CheatGroups::kAds, "Show Interstitial", 30},
       .description = {{"Показывает интер через игровой плейсмент."}},
       .tags = {"ads", "interstitial", "test"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "ads"}},
       .run = [this](const Value&) { ShowInterstitial(); }},
  };
  return table;
}

}  // namespace vantor
