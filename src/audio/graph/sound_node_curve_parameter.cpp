/*
 * Drives a property of playing sources through a curve. One routine applies the curve every frame
 * while a source lives; another moves the parameter towards the last value sent. They meet only in
 * _parameter, so a glide is heard when the first routine next applies it.
 */
#include "audio/graph/sound_node_curve_parameter.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundNodeCurveParameter);
VANTOR_CONTENT_TYPE(SoundNodePitchParameter);
VANTOR_CONTENT_TYPE(SoundNodeVolumeParameter);

void SoundNodeCurveParameter::Drive(const SourceList& sources) {
  _parameterRoutine.Restart(KeepApplying(sources));

  // A play begins at the curve's start, whatever the parameter.
  for (const Ref<AudioSource>& source : LiveSources(sources)) {
    ApplyParameter(*source, _curve.Evaluate(0) + _additional);
  }
}

void SoundNodeCurveParameter::UpdateParameter(const ValueList& parameters) {
  // Passed on before the id is tested, so that a curve further down with another id still gets the
  // value.
  SoundNodeSimple::UpdateParameter(parameters);
  if (ExtensionMethods::Str(parameters) != _id) return;

  const auto value = ExtensionMethods::Get<float>(parameters);
  // Sending the same value again leaves a running glide alone.
  if (Approximately(value, _parameterCurrent)) return;
  _parameterCurrent = value;
  _lerpRoutine.Restart(Approach());
}

void SoundNodeCurveParameter::Stop(const ValueList& parameters) {
  SoundNodeSimple::Stop(parameters);
  _parameterRoutine.CancelAll();
}

void SoundNodeCurveParameter::Describe(Fields& fields) {
  SoundNodeSimple::Describe(fields);
  fields("id", _id);
  fields("curve", _curve);
  fields("lerpUp", _lerpUp);
  fields("lerpDown", _lerpDown);
  fields("additional", _additional);
  fields("defaultParameter", _defaultParameter);
}

Task<> SoundNodeCurveParameter::KeepApplying(SourceList sources) {
  for (float timer = 0;;) {
    // Looked up anew each frame, since sources can end between frames; when none is left the
    // routine ends by itself.
    const std::vector<Ref<AudioSource>> live = LiveSources(sources);
    if (live.empty()) co_return;

    for (const Ref<AudioSource>& source : live) Apply(*source, timer);
    timer += Time::Delta();
    co_await EndOfFrame();
  }
}

void SoundNodeCurveParameter::Apply(AudioSource& source, float secondsPlayed) {
  if (_id == "time") {
    // At 1.5 seconds into a 6-second clip the parameter is 0.25, and past the end it stays at 1. A
    // source with no clip, or one of zero length, is skipped, which avoids dividing by zero.
    const float length = source.Clip() ? source.Clip()->Length() : 0;
    if (length == 0) return;
    _parameter = Clamp01(secondsPlayed / length);
  }
  ApplyParameter(source, _curve.Evaluate(_parameter) + _additional);
}

Task<> SoundNodeCurveParameter::Approach() {
  while (!Approximately(_parameter, _parameterCurrent)) {
    const float rate = _parameterCurrent > _parameter ? _lerpUp : _lerpDown;
    // Each step closes a share of what remains. Going from 1 down to 0 at a rate of 5, frames of
    // 0.02 seconds close a tenth each, giving 0.9, then 0.81; the loop ends once the two are
    // approximately equal.
    _parameter = Lerp(_parameter, _parameterCurrent, Time::Delta() * rate);
    co_await EndOfFrame();
  }
}

}  // namespace vantor
