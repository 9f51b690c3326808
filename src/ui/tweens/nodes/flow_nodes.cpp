/*
 * Steers the order of play in a tween graph: one node repeats its output, one waits for a whole
 * chain, and one runs chains in turn. They learn of an end by listening to OnComleteNode of the
 * nodes they started. Since a node can end inside its own Play, the listening and the bookkeeping
 * are arranged around that call with care for order.
 */
#include "ui/tweens/nodes/flow_nodes.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TweenNodeCycle);
VANTOR_CONTENT_TYPE(TweenNodePlay);
VANTOR_CONTENT_TYPE(TweenNodeSequence);

TweenNodeBase::NodeList TweenNodeCycle::Play(const ValueList& arguments) {
  // Every repeat comes through here and subscribes again, so the old listener goes first, or one
  // end would count twice.
  _output->OnComleteNode.Clear();
  _outputEnded = _output->OnComleteNode.Add([this](const auto&) { OutputEndedHandler(); });

  _isStartingOutput = true;
  NodeList started = _output->Play(arguments);
  _isStartingOutput = false;
  return started;
}

void TweenNodeCycle::Describe(Fields& fields) {
  TweenNodeSimple::Describe(fields);
  fields("cycles", _cycles);
}

// Static and holding a Ref, so that a node destroyed during the wait is noticed instead of used.
Task<> TweenNodeCycle::ReplayNextFrame(Ref<TweenNodeCycle> self) {
  co_await NextFrame();
  if (self) self->Play({});
}

void TweenNodeCycle::OutputEndedHandler() {
  // A count of 3 gives three plays in all: the first two ends lower it to 2 and 1 and replay, and
  // the third reaches 0 and stops.
  if (_cycles > 0 && --_cycles == 0) return;
  // An output that takes no time would recurse without end.
  if (_isStartingOutput) return RunRoutine(ReplayNextFrame(this));
  Play({});
}

TweenNodeBase::NodeList TweenNodePlay::Play(const ValueList& arguments) {
  _subscriptions.Clear();
  _nodes.clear();
  const NodeList started = TweenNodeSimple::Play(arguments);
  for (const Ref<TweenNodeBase>& node : started) {
    // The list includes this node itself, which must not wait for its own end. Nodes that are not
    // playing have either ended already or have no end to wait for.
    if (!node || node == this || !node->IsPlaying()) continue;
    _nodes.push_back(node);
    _subscriptions += node->OnComleteNode.Add(this, &TweenNodePlay::NodeEndedHandler);
  }
  // Nothing in the chain takes time, so the end comes before Play returns.
  if (_nodes.empty()) Finish();
  return started;
}

void TweenNodePlay::Describe(Fields& fields) {
  TweenNodeSimple::Describe(fields);
  fields("endCompleteCallback", EndCompleteCallback);
}

void TweenNodePlay::NodeEndedHandler(const Ref<TweenNodeBase>& node) {
  // A node that ends a second time, as under a cycle, is no longer in the list and changes
  // nothing.
  std::erase(_nodes, node);
  if (_nodes.empty()) Finish();
}

void TweenNodePlay::Finish() {
  // Dropped before the callbacks, since one of them may play this node again and the new
  // subscriptions must stay.
  _subscriptions.Clear();
  EndCompleteCallback.Raise();
  End();
}

TweenNodeBase::NodeList TweenNodeSequence::Play(const ValueList& arguments) {
  _parameters = arguments;
  // The run uses up a copy, so _output is whole for the next Play.
  _playlist = _output;
  return PlayNext();
}

void TweenNodeSequence::Describe(Fields& fields) {
  TweenNodeBase::Describe(fields);
  fields("output", _output);
}

TweenNodeBase::NodeList TweenNodeSequence::PlayNext() {
  _currentEnded = {};
  if (_playlist.empty()) {
    End();
    return {};
  }
  // Taken off the list first, since it may end inside its own Play.
  const Ref<TweenNodePlay> next = _playlist.front();
  _playlist.erase(_playlist.begin());
  // Subscribed before Play, because a chain that takes no time ends inside it and would go
  // unheard.
  _currentEnded = next->OnComleteNode.Add([this](const auto&) { PlayNext(); });
  return next->Play({});
}

}  // namespace vantor
