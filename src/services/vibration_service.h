#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace vantor {

class DataService;

// Buzzes the device.
class IVibrationService {
 public:
  virtual ~IVibrationService() = default;

  virtual void Vibrate(int32_t milliseconds) = 0;
};

// Vibrates when the device can and the player's setting allows it.
class VibrationService : public Object, public IVibrationService {
 public:
  explicit VibrationService(DataService& dataService) : _dataService(dataService) {}

  void Vibrate(int32_t milliseconds) override { Vibrate(int64_t{milliseconds}); }
  void Vibrate(int64_t milliseconds);
  // Milliseconds, off and on by turns; a repeat index of -1 plays it once.
  void Vibrate(std::vector<int64_t> pattern, int32_t repeat);

 private:
  bool CanVibrate() const;

  DataService& _dataService;
};

}  // namespace vantor
