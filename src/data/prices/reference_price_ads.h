#pragma once

#include "data/prices/reference_price.h"
#include "data/requirements/requirement_time_resource.h"

namespace vantor {

// A price that is paid by watching a rewarded ad, with a cooldown between two ads. In content,
// name the resource "resources.ads" and leave the amount at 0.
class ReferencePriceAds : public ReferencePrice {
 public:
  using ReferencePrice::ReferencePrice;

  void Describe(Fields& fields) override;

  const std::string& PlacementId() const { return _placementId; }
  void SetPlacementId(std::string id) { _placementId = std::move(id); }
  RequirementTimeResource& Requirement() { return _requirement; }
  const RequirementTimeResource& Requirement() const { return _requirement; }

  std::string GetAmountString() const override;
  bool Check(int64_t count = 1) const override;
  // The callback runs exactly once: with false at once when no ad can be shown, or later with
  // whether it was watched.
  bool Pay(const PayCallback& callback = {}, int64_t count = 1, bool validated = true) override;

 protected:
  void Analitycs() const override {}
  void Do(const PayCallback& callback, int64_t count, bool validated) override;

 private:
  std::string _placementId;
  RequirementTimeResource _requirement;
  std::string _amountText = "label_free";
};

}  // namespace vantor
