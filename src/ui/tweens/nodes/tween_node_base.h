#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "foundations/types/authored_event.h"

namespace vantor {

// A step in a graph of timed values. Content links the steps and starts them with "Play".
class TweenNodeBase : public Component {
 public:
  using NodeList = std::vector<Ref<TweenNodeBase>>;

  // Gives the nodes that it started.
  virtual NodeList Play(const ValueList& arguments) = 0;
  virtual void End();
  // Abandons this node's own wait, without an end.
  virtual void Stop() { _routine.Cancel(); }
  // Whether an end is still to come.
  virtual bool IsPlaying() const { return _routine.IsRunning(); }

  virtual Subscription AddListener(std::function<void()> callback);
  virtual void RemoveListener(Subscription& listener) { listener.Remove(); }

  void Describe(Fields& fields) override;

  // After the end callback.
  Event<const Ref<TweenNodeBase>&> OnComleteNode;

 protected:
  // On the shared host, so that it goes on while this node is inactive. It replaces the last one.
  void RunRoutine(Task<> routine);

 private:
  OnVoidEvent _endCallback;
  TaskHandle _routine;
};

// Plays its output, and never ends by itself.
class TweenNodeSimple : public TweenNodeBase {
 public:
  NodeList Play(const ValueList& arguments) override;

  void Describe(Fields& fields) override;

 protected:
  Ref<TweenNodeBase> _output;
};

}  // namespace vantor
