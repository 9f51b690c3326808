/*
 * Declares the ad entries of the cheat panel, whose two show methods differ only in the placement
 * id they hand to ShowPlacement.
 */
#pragma once

#include "devtools/panel/contracts/cheat_table.h"

namespace vantor {

class AdsService;
class IMediationSdk;

// Test ads, which pay nothing, and the mediation service's debuggers.
class AdsCheats : public ICheatsContainer {
 public:
  AdsCheats(AdsService& ads, IMediationSdk& mediation) : _ads(ads), _mediation(mediation) {}

  void OpenMediationDebugger();
  void OpenCreativeDebugger();
  void ShowRewarded() { ShowPlacement("adstomoney"); }
  void ShowInterstitial() { ShowPlacement("onlevelsuccess"); }

  CheatTable Cheats() override;

 private:
  bool CheckInitialized() const;
  void ShowPlacement(const std::string& id);

  // Both services are borrowed, so they must outlive this object and the actions in its table.
  AdsService& _ads;
  IMediationSdk& _mediation;
};

}  // namespace vantor
