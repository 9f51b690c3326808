#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantor {

class DataService;
struct InterstitialConfig;

// Keeps a cooldown between interstitials, and shows one by paying a price that costs an ad.
class InterstitialService {
 public:
  InterstitialService(std::shared_ptr<InterstitialConfig> config, DataService& dataService);

  bool Check() const;
  bool IsAdsAvailable(const std::string& /*placementId*/) const { return Check(); }

  // True when the ad is being shown. The callback, which may be empty, runs once in any case.
  bool ShowInterstitial(const std::string& placementId, const std::function<void()>& callback);
  void UpdateTimer();

 private:
  void StoreAdsDate();

  std::shared_ptr<InterstitialConfig> _config;
  DataService& _dataService;
};

}  // namespace vantor
