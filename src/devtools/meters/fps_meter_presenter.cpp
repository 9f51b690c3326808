/*
 * Stamps real time into a ring on each update while the meter is on, and on every tenth stamp
 * turns the span between the oldest and newest held stamps into a rate.
 */
#include "devtools/meters/fps_meter_presenter.h"

#include <algorithm>

#include "devtools/meters/fps_meter.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/update_service.h"

namespace vantor {

FpsMeterPresenter::FpsMeterPresenter(const Ref<FpsMeter>& view, IUpdateProvider& updateProvider)
    : _fpsMeter(ThrowIfNull(view)),
      _update(updateProvider.OnUpdate.Add([this](float) { Update(); })) {}

void FpsMeterPresenter::SetIsActive(bool isActive) {
  if (std::exchange(_isActive, isActive) == isActive) return;
  // Old stamps stay in the ring but no longer count, so time spent switched off can't enter the
  // average.
  _stampCount = 0;
  _fpsMeter->SetIsActive(isActive);
}

void FpsMeterPresenter::Update() {
  if (!_isActive) return;
  _timings[_stampCount++ % PERIOD_FRAMES] = Time::Now(Clock::Real);
  if (_stampCount % REDRAW_PERIOD_FRAMES == 0) Redraw();
}

void FpsMeterPresenter::Redraw() {
  const int64_t held = std::min<int64_t>(_stampCount, PERIOD_FRAMES);
  const double newest = _timings[(_stampCount - 1) % PERIOD_FRAMES];
  const double oldest = _timings[(_stampCount - held) % PERIOD_FRAMES];
  if (newest <= oldest) return;

  // Stamps bound intervals, so 30 stamps over 0.5 s are 29 frames, or 58.0.
  const double rate = static_cast<double>(held - 1) / (newest - oldest);
  _fpsMeter->SetFpsLabelText(FormatNumber(rate, FPS_VALUE_STRING_FORMAT));
}

}  // namespace vantor
