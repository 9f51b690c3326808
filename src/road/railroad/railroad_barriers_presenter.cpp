/*
 * Runs a crossing's cycle: a train's arrival starts the Activate task, which closes the arm,
 * waits, opens it and arms the trigger again. A crash cancels the task and blocks new ones through
 * _isCrashed, until a restart or revive calls Restore. As _cycle holds the only running task,
 * whatever changes the barrier from outside cancels it first.
 */
#include "road/railroad/railroad_barriers_presenter.h"

#include "audio/sounds_service.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "road/railroad/railroad_barrier.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/railroad/railroad_barriers_config.h"
#include "services/game_loop_service.h"
#include "ui/tweens/tween_animation.h"

namespace vantor {

namespace {

constexpr float kWarningScale = 1.4f;
constexpr float kSignalTweenSeconds = 0.25f;

}  // namespace

// The opened angles are built from the closed ones and the config, so those members must be
// initialised before them. Closed at (0, 90, 0) with a barrier angle of 80 opens to (0, 90, 80).
RailroadBarriersPresenter::RailroadBarriersPresenter(const Ref<RailroadBarrier>& barrier,
                                                     std::shared_ptr<RailroadBarriersConfig> config,
                                                     GameLoopService& gameLoopService,
                                                     ISounds& soundsService)
    : _barrier(ThrowIfNull(barrier)),
      _config(ThrowIfNull(std::move(config))),
      _soundsService(soundsService),
      _closedEulerRotation(barrier->BarrierTransform()->LocalEulerAngles()),
      _openedEulerRotation(_closedEulerRotation.x, _closedEulerRotation.y,
                           _config->BarrierAngle()) {
  barrier->Initialize();
  _subscriptions += barrier->OnActivated.Add(this, &RailroadBarriersPresenter::ActivatedHandler);
  _subscriptions += barrier->OnCrashed.Add(this, &RailroadBarriersPresenter::CrashedHandler);
  _subscriptions += gameLoopService.OnAfterRestarted.Add(this, &RailroadBarriersPresenter::Restore);
  _subscriptions += gameLoopService.OnAfterRevived.Add(this, &RailroadBarriersPresenter::Restore);
}

void RailroadBarriersPresenter::Dispose() {
  if (_barrier) _barrier->Dispose();
  _subscriptions.Clear();
  _cycle.CancelAll();
}

void RailroadBarriersPresenter::ActivatedHandler() {
  if (!_isCrashed) _cycle.Restart(Activate());
}

// Cancelled first, or the waiting cycle would later swing the arm and arm the trigger of a broken
// barrier.
void RailroadBarriersPresenter::CrashedHandler(Vec3 position, Vec3 velocity) {
  _cycle.CancelAll();
  _isCrashed = true;
  _barrier->Light()->SetLightState(false);
  for (const auto& part : _barrier->Parts()) part->Activated(position, velocity);
}

void RailroadBarriersPresenter::Restore() {
  _cycle.CancelAll();
  _barrier->Restore(_openedEulerRotation);
  _isCrashed = false;
}

// The trigger stays off throughout. With the default config that is 0.3 s down, 10 s closed and
// 0.3 s up, so about 10.6 s.
Task<> RailroadBarriersPresenter::Activate() {
  _soundsService.Play(_config->SignalSound(), {_barrier->GetNode().Position()});
  co_await Swing(_closedEulerRotation, kWarningScale);
  _barrier->Light()->SetLightState(true);

  co_await WaitSeconds(_config->BarrierCloseTime());
  co_await Swing(_openedEulerRotation, 1);
  _barrier->Light()->SetLightState(false);
  _barrier->SetTriggerEnabled(true);
}

// Both tweens run side by side and the task ends with the longer one: at the defaults the arm's
// 0.3 s, not the signal's 0.25 s.
Task<> RailroadBarriersPresenter::Swing(Vec3 armAngles, float signalScale) {
  std::vector<Task<>> tweens;
  tweens.push_back(TweenAnimation::TweenRotation(_barrier->BarrierTransform(), {}, armAngles,
                                                 _config->MovementBarrierTime()));
  tweens.push_back(TweenAnimation::TweenScale(&_barrier->Light()->GetNode(), {}, Vec3(signalScale),
                                              kSignalTweenSeconds));
  return WhenAll(std::move(tweens));
}

}  // namespace vantor
