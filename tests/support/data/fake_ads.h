/*
 * Answers requests for ads at once from fields that the test sets, and keeps the placements shown
 * and the purchases reported, in the order of the calls, for the test to read afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "data/links.h"

namespace vantor {

// Stands in for the ads and analytics services towards prices.
class FakeAds : public Object, public IRewardedAds, public IPurchaseReporter {
 public:
  struct Purchase {
    std::string eventName;
    std::string category;
    std::string id;
    double amount = 0;

    bool operator==(const Purchase&) const = default;
  };

  bool AdAvailable(const std::string&) override { return isAvailable; }

  void ShowAds(const std::string& placementId, PayCallback callback) override {
    // Recorded before the callback, which may itself look at the list. The callback runs before
    // ShowAds returns, and isAvailable has no say in it.
    shown.push_back(placementId);
    if (callback) callback(isWatched);
  }

  void OnBuy(const std::string& eventName, const std::string& category, const std::string& id,
             double amount) override {
    purchases.push_back({eventName, category, id, amount});
  }

  bool isAvailable = true;
  bool isWatched = true;
  std::vector<std::string> shown;
  std::vector<Purchase> purchases;
};

}  // namespace vantor
