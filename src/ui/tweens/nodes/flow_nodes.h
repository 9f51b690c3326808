#pragma once

#include "ui/tweens/nodes/tween_node_base.h"

namespace vantor {

// Plays its output again each time that ends, and never ends itself. The count is used up, and
// one of 0 or less is endless.
class TweenNodeCycle : public TweenNodeSimple {
 public:
  NodeList Play(const ValueList& arguments) override;

  void Describe(Fields& fields) override;

 private:
  static Task<> ReplayNextFrame(Ref<TweenNodeCycle> self);

  void OutputEndedHandler();

  int32_t _cycles = -1;
  bool _isStartingOutput = false;
  Subscription _outputEnded;
};

// Plays its chain, and ends when every node of it that takes time has ended once.
class TweenNodePlay : public TweenNodeSimple {
 public:
  NodeList Play(const ValueList& arguments) override;
  bool IsPlaying() const override { return !_nodes.empty(); }

  void Describe(Fields& fields) override;

  // Just before the node ends.
  OnVoidEvent EndCompleteCallback;

 private:
  void NodeEndedHandler(const Ref<TweenNodeBase>& node);
  void Finish();

  NodeList _nodes;
  Subscriptions _subscriptions;
};

// Plays its play nodes one after another, and then ends.
class TweenNodeSequence : public TweenNodeBase {
 public:
  NodeList Play(const ValueList& arguments) override;

  void Describe(Fields& fields) override;

 private:
  NodeList PlayNext();

  std::vector<Ref<TweenNodePlay>> _output;
  std::vector<Ref<TweenNodePlay>> _playlist;
  ValueList _parameters;
  Subscription _currentEnded;
};

}  // namespace vantor
