/*
 * Holds what the tween nodes share: telling of an end, running one wait at a time, and passing
 * Play down a chain of outputs.
 */
#include "ui/tweens/nodes/tween_node_base.h"

#include "foundations/statics/component_base.h"
#include "foundations/statics/coroutines.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TweenNodeSimple);

// Only tells the listeners. A wait that is still running goes on until Stop or a new routine.
void TweenNodeBase::End() {
  _endCallback.Raise();
  OnComleteNode.Raise(this);
}

Subscription TweenNodeBase::AddListener(std::function<void()> callback) {
  return _endCallback.Add(std::move(callback));
}

void TweenNodeBase::Describe(Fields& fields) {
  fields("endCallback", _endCallback);
  fields.Operation("Play", [this] { Play({}); });
  fields.Operation("End", [this] { End(); });
  fields.Operation("Stop", [this] { Stop(); });
}

void TweenNodeBase::RunRoutine(Task<> routine) {
  _routine = ComponentBase::Coroutines()->StartStaticCoroutine(this, std::move(routine));
}

TweenNodeBase::NodeList TweenNodeSimple::Play(const ValueList& arguments) {
  NodeList started = _output ? _output->Play(arguments) : NodeList();
  // The output comes first, so a chain of simple nodes A, B and C gives the list C, B, A.
  started.emplace_back(this);
  return started;
}

void TweenNodeSimple::Describe(Fields& fields) {
  TweenNodeBase::Describe(fields);
  fields("output", _output);
}

}  // namespace vantor
