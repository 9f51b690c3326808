#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/authored.h"
#include "engine/core/ref.h"
#include "integrations/ads/ads_data.h"

namespace vantor {

class AdsLogicBase;
class Node;
struct AdsLogicContext;

// A place in the game where one format of ad is shown. It passes on one outcome for each show.
class AdsPlacementBase : public Authored {
 public:
  using Completion = std::function<void(const std::string& placementId, bool result, bool clicked,
                                        const std::optional<AdInfo>& info)>;

  AdsPlacementBase();
  ~AdsPlacementBase() override;

  void Describe(Fields& fields) override;

  const std::string& PlacementId() const { return _placementId; }
  AdType Type() const { return _type; }
  std::optional<AdInfo> Info() const;

  // Between these two the placement can use the mediation service; otherwise it has no ads.
  void Connect(AdsLogicContext& context);
  void Disconnect();

  virtual bool Ready() const;
  virtual void Load(const Ref<Node>& host);
  virtual void Show(const Ref<Node>& host);
  virtual void Stop();

  // Who is told how the next show ends. One that is still waiting is told that it failed.
  void SetOnAdsComplete(Completion completion);
  void HandleShowResult(bool result, bool clicked);

 private:
  std::string _placementId;
  std::string _androidId;
  std::string _iosId;
  AdType _type = AdType::Rewarded;
  bool _available = true;

  Completion _onAdsComplete;
  std::unique_ptr<AdsLogicBase> _logic;
};

}  // namespace vantor
