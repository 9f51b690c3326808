#pragma once

#include "data/prices/reference_price.h"

namespace vantor {

// A price in money, keys or any other resource. Its kinds all clone to this plain one.
class ReferencePriceResource : public ReferencePrice {
 public:
  using ReferencePrice::ReferencePrice;

  bool Check(int64_t count = 1) const override;
};

// A price in cards: it takes all that are held, and shows as "have/need".
class ReferencePriceCard : public ReferencePriceResource {
 public:
  using ReferencePriceResource::ReferencePriceResource;

  double GetAmount(int64_t count = 1) const override;
  std::string GetAmountString() const override;
};

}  // namespace vantor
