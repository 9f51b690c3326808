#pragma once

#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_resource.h"
#include "data/rewards/reference_reward_universal.h"

namespace vantor {

// A reward that the player can have for a price.
class ReferenceActionBase : public Reference {
 public:
  void Describe(Fields& fields) override;

  virtual std::shared_ptr<IPrice> Price() const { return _assignedPrice; }
  virtual void SetPrice(std::shared_ptr<IPrice> price) { _assignedPrice = std::move(price); }
  virtual std::shared_ptr<IPrice> Reward() const { return _reward; }

 private:
  std::shared_ptr<ReferenceRewardUniversal> _reward;
  std::shared_ptr<IPrice> _assignedPrice;
};

// An action that is paid for with a resource.
class ReferenceAction : public ReferenceActionBase {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<IPrice> Price() const override { return _price; }

 private:
  std::shared_ptr<ReferencePriceResource> _price;
};

// An action that is paid for by watching an ad.
class ReferenceActionADS : public ReferenceActionBase {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<IPrice> Price() const override { return _price; }
  const std::shared_ptr<ReferencePriceAds>& PriceAds() const { return _price; }

 private:
  std::shared_ptr<ReferencePriceAds> _price;
};

class ReferenceActions : public FixedReferenceList<ReferenceAction, ReferenceType::Actions> {};
class ReferenceActionsADS : public ReferenceList<ReferenceActionADS, ReferenceType::Actions> {};

}  // namespace vantor
