/*
 * Turns elapsed time into progress and reports it as a curve value or a point. Play starts the
 * output first and then this node's own routine, so a whole chain runs side by side. Run ends each
 * play with a report of exactly 1, followed by End.
 */
#include "ui/tweens/nodes/value_nodes.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TweenNodeFloat);
VANTOR_CONTENT_TYPE(TweenNodeVector3);

TweenNodeBase::NodeList TweenNodeTimed::Play(const ValueList& arguments) {
  NodeList started = TweenNodeSimple::Play(arguments);
  RunRoutine(Run(this));
  return started;
}

void TweenNodeTimed::Describe(Fields& fields) {
  TweenNodeSimple::Describe(fields);
  fields("time", _time);
}

Task<> TweenNodeTimed::Run(Ref<TweenNodeTimed> self) {
  float elapsed = 0;
  // With a time of 1 and frames of 0.4 s the reports are 0, 0.4, 0.8 and then 1 below. A time of 0
  // skips the loop, and with it the division.
  while (self && elapsed < self->_time) {
    self->Report(elapsed / self->_time);
    elapsed += Time::Delta();
    co_await EndOfFrame();
  }
  if (self) self->Report(1);
  // Tested again, since a listener to the last report may have destroyed the node.
  if (self) self->End();
}

void TweenNodeFloat::Describe(Fields& fields) {
  TweenNodeTimed::Describe(fields);
  fields("floatEvent", floatEvent);
  fields("curve", _curve);
}

void TweenNodeVector3::Describe(Fields& fields) {
  TweenNodeTimed::Describe(fields);
  fields("vector3Event", vector3Event);
  fields("from", _from);
  fields("to", _to);
}

void TweenNodeVector3::Report(float progress) {
  // The end point is given as it stands, free of any rounding by Lerp.
  vector3Event.Raise(progress < 1 ? Lerp(_from, _to, progress) : _to);
}

}  // namespace vantor
