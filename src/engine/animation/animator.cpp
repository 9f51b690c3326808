/*
 * Runs a state machine whose states are clips. Enabling registers the animator with
 * AnimationSystem, which calls Advance once in a pass; that enters the start state if there is
 * none, takes at most one transition, moves the clock and plays the stretch just covered. Setters
 * merely record triggers and parameters for the next Advance to test. Tracks are applied before
 * events are invoked, so an event finds the node already posed.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Animator);

namespace {

// Whatever is neither true nor a number counts as 0, so a condition of false also matches a
// parameter that was never set.
float AsNumber(const Value& value) {
  return value == true ? 1 : static_cast<float>(value.Number().value_or(0));
}

// Whether the event lies after `from` and not after `to`, in any round of a looping clip.
bool IsPassed(const AnimationClip& clip, const AnimationEvent& event, float from, float to) {
  const float time = event.time.value_or(clip.length);
  if (to < time) return false;
  if (from < time) return true;
  if (!clip.loop || clip.length <= 0) return false;
  // Compares how many rounds have passed the event. With length 2 and an event at 0.5, a step from
  // 2.4 to 2.6 goes from 0 to 1, so it fires. A step over several rounds still fires it once.
  return std::floor((to - time) / clip.length) > std::floor((from - time) / clip.length);
}

}  // namespace

void Animator::SetTrigger(AnimatorParameter parameter) {
  // The node's activity is what counts, so triggers can be set while just this component is
  // disabled.
  if (GetNode().IsActiveInHierarchy()) _triggers.insert(parameter.hash);
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
  if (GetNode().IsActiveInHierarchy()) _parameters[parameter.hash] = value;
}

float Animator::GetFloat(AnimatorParameter parameter) const {
  const auto entry = _parameters.find(parameter.hash);
  return entry == _parameters.end() ? 0 : entry->second;
}

void Animator::Advance(float seconds) {
  if (!_controller) return;
  // Comes before the transitions, so one of them can leave the start state in the same step.
  if (_state.empty() && !_controller->start.empty()) Enter(_controller->start);

  // The first transition allowed wins, and its trigger alone is used up; other triggers stay set
  // for later steps.
  for (const AnimatorTransition& transition : _controller->transitions) {
    if (!Allows(transition)) continue;
    ResetTrigger(transition.trigger);
    Enter(transition.to);
    break;
  }

  // `from` is the old time, so the step that crosses the end is still played and the final pose
  // gets written.
  const float from = std::exchange(_time, std::max(_time, 0.0f) + seconds);
  // A clip that has ended leaves its properties to whoever else writes them.
  if (_clip && (_clip->loop || from < _clip->length)) Play(from, _time);
}

void Animator::Describe(Fields& fields) { fields("controller", _controller); }

void Animator::HandleEnable() { AnimationSystem::Current().Add(this); }

void Animator::HandleDisable() {
  // If the node is still active, just the component was disabled: state and time are kept, and
  // playing resumes from there.
  if (GetNode().IsActiveInHierarchy()) return;
  _triggers.clear();
  _parameters.clear();
  _state.clear();
  _clip = nullptr;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
  const bool hasTrigger = !transition.trigger.empty();
  if (hasTrigger && !_triggers.contains(StringToHash(transition.trigger))) return false;
  // Without a trigger, an any-state transition into the current state would re-enter it at each
  // step and keep restarting its clip.
  if (transition.from.empty() ? !hasTrigger && transition.to == _state : transition.from != _state)
    return false;
  if (!transition.except.empty() && transition.except == _state) return false;
  // An exitTime of 0.5 on a 2 s clip waits for 1 s. The time is not wrapped for loops, so 1.5
  // means one and a half rounds. Without a clip there is no wait.
  if (transition.exitTime && _clip && _time < *transition.exitTime * _clip->length) return false;

  for (const auto& [name, value] : transition.when) {
    if (GetFloat(name) != AsNumber(value)) return false;
  }
  for (const auto& [name, limit] : transition.above) {
    if (GetFloat(name) <= limit) return false;
  }
  for (const auto& [name, limit] : transition.below) {
    if (GetFloat(name) >= limit) return false;
  }
  return true;
}

void Animator::Enter(const std::string& state) {
  _state = state;
  // at() throws for an unknown name; AnimatorController::ReadContent rejects such names on
  // loading.
  _clip = _controller->states.at(state);
  // Lies before 0, so an event at time 0 counts as passed in the first Play.
  _time = -1;
}

void Animator::Play(float from, float to) {
  // A track or an event may deactivate the node, which drops the clip.
  const std::shared_ptr<AnimationClip> clip = _clip;
  // Tracks get the wrapped time, while events below get the running one, from which IsPassed
  // counts rounds.
  const float position = clip->loop && clip->length > 0 ? Repeat(to, clip->length) : to;
  for (const AnimationTrack& track : clip->tracks) track.Apply(GetNode(), position);

  for (const AnimationEvent& event : clip->events) {
    if (_clip != clip) return;
    if (IsPassed(*clip, event, from, to)) {
      Guarded([&] { InvokeAll({{&GetNode(), event.operation, event.argument}}); });
    }
  }
}

}  // namespace vantor
