/*
 * Plays authored tweens when a component is enabled and stops them when it is disabled.
 * TweenBehaviour starts each of its present settings, which pass their values through
 * TweenBase::Play to the shared engine of TweenExtensions. The end of a tween comes back as the
 * setting's OnEndTween, which the component raises again as its own.
 */
#include "ui/tweens/tween_behaviour.h"

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TweenBehaviour);

void TweenBase::Stop() { TweenExtensions::StopAllTweens(_transform); }

void TweenBase::Describe(Fields& fields) {
  fields("use", _use);
  fields("time", _time);
  fields("delay", _delay);
  fields("cycles", _cycles);
  fields("mode", _mode);
  fields("transform", _transform);
}

void TweenBase::Play(TweenParameter parameter, Vec3 start, Vec3 target) {
  // The engine may call back after these settings are gone, so the lambda holds a Ref and tests it
  // before raising.
  const auto raiseEnd = [self = Ref(this)] {
    if (self) self->OnEndTween.Raise();
  };
  // The closing false leaves callbackOnFinish off, so OnEndTween is raised after each cycle: three
  // cycles raise it three times.
  TweenExtensions::Tween(_transform, raiseEnd, parameter, start, target, _time, _delay, _mode,
                         _cycles, false);
}

bool TweenScale::Start() {
  if (!Use()) return false;
  // An id is needed only for the error below. Settings without an authored one take "0", "1" and
  // so on from a counter shared by all TweenScale objects.
  if (_id.empty()) _id = std::to_string(_idCounter++);
  if (!Transform()) {
    Log::Error("Transform is null! Id Script is " + _id);
    return false;
  }
  // Puts the start scale on the node right here, without waiting for the delay.
  if (_setOnStart) Transform()->SetLocalScale(_startValue);
  Play(TweenParameter::Scale, _startValue, _targetValue);
  return true;
}

void TweenScale::Describe(Fields& fields) {
  TweenBase::Describe(fields);
  fields("id", _id);
  fields("startValue", _startValue);
  fields("targetValue", _targetValue);
  fields("setOnStart", _setOnStart);
}

bool TweenPosition::Start() {
  if (Use()) Play(TweenParameter::Position, _startValue, _targetValue);
  return Use();
}

void TweenPosition::Describe(Fields& fields) {
  TweenBase::Describe(fields);
  fields("startValue", _startValue);
  fields("targetValue", _targetValue);
}

void TweenColor::Describe(Fields& fields) {
  TweenBase::Describe(fields);
  fields("startValue", _startValue);
  fields("endValue", _endValue);
  fields("image", _image);
}

void TweenBehaviour::Tween() {
  for (const auto& [name, settings] : PresentSettings()) {
    // Start also gives false for settings that are switched off, so Use is asked again to report
    // only real failures, such as a scale tween with no transform.
    if (!settings->Start() && settings->Use()) {
      Log::Error(Format("'{0}' can't start {1}", GetNode().Name(), name));
    }
  }
}

void TweenBehaviour::Describe(Fields& fields) {
  fields("tweenScale", _tweenScale);
  fields("tweenPosition", _tweenPosition);
  fields("tweenColor", _tweenColor);
  fields("tweenOnStart", _tweenOnStart);
}

void TweenBehaviour::HandleEnable() {
  if (_tweenOnStart) Tween();
  // Subscribes even when nothing was started above, so that a later call of Tween is reported too.
  for (const auto& [name, settings] : PresentSettings()) {
    _subscriptions += settings->OnEndTween.Add([this] { OnEndTween.Raise(); });
  }
}

// Drops the subscriptions made on enabling; otherwise the next enable would add a second set and
// each end would be raised twice.
void TweenBehaviour::HandleDisable() {
  _subscriptions.Clear();
  for (const auto& [name, settings] : PresentSettings()) settings->Stop();
}

// The pointers are borrowed from the shared members, so use the list at once and do not store it.
// The names serve the error message in Tween.
std::vector<std::pair<const char*, TweenBase*>> TweenBehaviour::PresentSettings() const {
  std::vector<std::pair<const char*, TweenBase*>> all = {{"tweenScale", _tweenScale.get()},
                                                         {"tweenPosition", _tweenPosition.get()},
                                                         {"tweenColor", _tweenColor.get()}};
  std::erase_if(all, [](const auto& entry) { return !entry.second; });
  return all;
}

}  // namespace vantor
