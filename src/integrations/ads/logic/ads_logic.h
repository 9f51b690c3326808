#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "sdk/ads/ad_info.h"

namespace vantor {

class IMediationSdk;
class Node;

// What the format logics of one adapter have in common.
struct AdsLogicContext {
  IMediationSdk& sdk;
  // Whether a rewarded loader is running; there is only ever one.
  bool alreadyRequestedAds = false;
};

// How one placement loads, shows and hides its format of ad.
class AdsLogicBase {
 public:
  virtual ~AdsLogicBase() = default;

  // Of the last ad that the service reported on.
  const std::optional<AdInfo>& Info() const { return _info; }

  virtual void Dispose() {}
  virtual bool AdsLoaded() const { return false; }
  virtual void Show(const Ref<Node>& /*host*/) {}
  virtual void Stop() {}
  virtual void Load() {}

 protected:
  void StoreInfo(const AdInfo& info) { _info = info; }
  void ClearInfo() { _info.reset(); }

 private:
  std::optional<AdInfo> _info;
};

// The logic of one ad unit. It hears every callback of its format, those of other units included.
class AdsLogicId : public AdsLogicBase {
 public:
  using OutcomeCallback = std::function<void(bool result, bool clicked)>;

  struct Binding {
    std::string placementId;
    // The ad unit.
    std::string platformId;
    OutcomeCallback callback;
  };

  void Dispose() override { _subscriptions.Clear(); }

 protected:
  AdsLogicId(IMediationSdk& sdk, Binding binding) : _sdk(sdk), _binding(std::move(binding)) {}

  IMediationSdk& _sdk;
  const Binding _binding;
  Subscriptions _subscriptions;
};

}  // namespace vantor
