#pragma once

#include "data/prices/reference_price_time.h"

namespace vantor {

// A process that has a price, runs for a time and can be sped up.
class ReferenceTimeComplete : public Reference {
 public:
  ReferenceTimeComplete();

  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferencePriceResource>& Price() const { return _price; }
  const std::shared_ptr<ReferencePriceResource>& PriceKeys() const { return _priceKeys; }
  // The price of finishing early. Its requirement is the process's timer.
  const std::shared_ptr<ReferencePriceTime>& PriceTime() const { return _priceTime; }
  RequirementTimeResource& Timer() const { return Require(_priceTime).Requirement(); }
  bool ShowOnReward() const { return _showOnReward; }

  int64_t SpeedUpCount() const { return _speedUpCount; }
  void SetSpeedUpCount(int64_t count) { _speedUpCount = count; }
  double SpeedUpPercentage() const { return _speedUpPercentage; }
  void SetSpeedUpPercentage(double share) { _speedUpPercentage = share; }
  double MinSpeedUpTime() const { return _minSpeedUpTime; }
  void SetMinSpeedUpTime(double seconds) { _minSpeedUpTime = seconds; }
  // The seconds that one speed-up takes off.
  double SpeedUpTime() const;

  // The timer's start, and moving it back by one speed-up or by all that is left.
  double GetTime() const;
  void DownTime();
  void FullDownTime();

 private:
  void MoveStartBack(double seconds);

  std::shared_ptr<ReferencePriceResource> _price;
  std::shared_ptr<ReferencePriceResource> _priceKeys;
  std::shared_ptr<ReferencePriceTime> _priceTime;
  int64_t _speedUpCount = 1;
  double _speedUpPercentage = 0.1f;
  double _minSpeedUpTime = 1200;
  bool _showOnReward = false;
};

}  // namespace vantor
