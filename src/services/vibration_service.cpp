/*
 * Passes vibration requests to the platform's vibrator once CanVibrate agrees, and otherwise drops
 * them silently.
 */
#include "services/vibration_service.h"

#include "data/values/data_bool.h"
#include "engine/platform/platform.h"
#include "services/saves/data_service.h"

namespace vantor {

void VibrationService::Vibrate(int64_t milliseconds) {
  if (CanVibrate()) Platform::Current().Vibrator()->Vibrate(milliseconds);
}

void VibrationService::Vibrate(std::vector<int64_t> pattern, int32_t repeat) {
  if (CanVibrate()) Platform::Current().Vibrator()->Vibrate(std::move(pattern), repeat);
}

bool VibrationService::CanVibrate() const {
  const auto& setting = _dataService.VibrationEnabled();
  // A missing setting counts as off. The null check matters because both callers dereference the
  // vibrator.
  return setting && setting->Value() && Platform::Current().Vibrator() != nullptr;
}

}  // namespace vantor
