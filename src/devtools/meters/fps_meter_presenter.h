#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class FpsMeter;
class IUpdateProvider;

// Averages the frame rate over the last frames while the meter is on.
class FpsMeterPresenter {
 public:
  static constexpr int PERIOD_FRAMES = 30;
  static constexpr int REDRAW_PERIOD_FRAMES = 10;
  static constexpr const char* FPS_VALUE_STRING_FORMAT = "F1";

  FpsMeterPresenter(const Ref<FpsMeter>& view, IUpdateProvider& updateProvider);

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive);

  void Dispose() { _update = {}; }

 private:
  void Update();
  void Redraw();

  Ref<FpsMeter> _fpsMeter;
  bool _isActive = false;
  // A ring of real times, and how many have gone into it since the meter was switched on.
  std::array<double, PERIOD_FRAMES> _timings = {};
  int64_t _stampCount = 0;

  Subscription _update;
};

}  // namespace vantor
