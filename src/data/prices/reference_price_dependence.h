#pragma once

#include <vector>

#include "data/prices/reference_price_resource.h"

namespace vantor {

// Base of the prices that follow a count kept by another record; see IPayer::GetDependence.
class ReferencePriceDependence : public ReferencePriceResource {
 public:
  using ReferencePriceResource::ReferencePriceResource;

  void Describe(Fields& fields) override;

  ReferenceType DependenceReferenceType() const { return _dependenceReferenceType; }
  void SetDependenceReferenceType(ReferenceType type) { _dependenceReferenceType = type; }
  const std::string& DependenceReferenceId() const { return _dependenceReferenceId; }
  void SetDependenceReferenceId(std::string id) { _dependenceReferenceId = std::move(id); }

 protected:
  int64_t DependenceCount() const;

 private:
  ReferenceType _dependenceReferenceType = ReferenceType::Units;
  std::string _dependenceReferenceId = "units.ship001";
};

// Each one costs q times the one before.
class ReferencePriceGeometryProgression : public ReferencePriceDependence {
 public:
  void Describe(Fields& fields) override;

  double GetAmount(int64_t count = 1) const override;
  bool Check(int64_t count = 1) const override;

 private:
  double _q = 0;
};

// Looks its amount up by the dependence count.
class ReferencePriceTable : public ReferencePriceDependence {
 public:
  void Describe(Fields& fields) override;

  double GetAmount(int64_t count = 1) const override;

 private:
  std::vector<int64_t> _amounts;
};

// Looks its amount up by the count of the payment.
class ReferencePriceTableUniversal : public ReferencePriceDependence {
 public:
  void Describe(Fields& fields) override;

  // The last index, despite its name.
  int64_t PricesCount() const { return std::ssize(_prices) - 1; }
  // An index past the end gives the last; throws OutOfRangeError when there is none.
  std::shared_ptr<ReferencePriceResource> GetPrice(int64_t index) const;
  double GetAmount(int64_t count = 1) const override;

 private:
  std::vector<std::shared_ptr<ReferencePriceResource>> _prices;
};

}  // namespace vantor
