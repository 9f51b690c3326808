#pragma once

#include "engine/content/curve.h"
#include "ui/tweens/nodes/tween_node_base.h"

namespace vantor {

using TweenFloatDelegate = AuthoredEvent<float>;
using TweenVector3Delegate = AuthoredEvent<Vec3>;

// Reports a value every frame for its time and then ends. With no time it ends inside Play.
class TweenNodeTimed : public TweenNodeSimple {
 public:
  NodeList Play(const ValueList& arguments) override;

  void Describe(Fields& fields) override;

 private:
  static Task<> Run(Ref<TweenNodeTimed> self);

  // From 0 to 1.
  virtual void Report(float progress) = 0;

  float _time = 1;
};

// Reports the value of a curve.
class TweenNodeFloat : public TweenNodeTimed {
 public:
  void Describe(Fields& fields) override;

  TweenFloatDelegate floatEvent;

 private:
  void Report(float progress) override { floatEvent.Raise(_curve.Evaluate(progress)); }

  Curve _curve;
};

// Reports a point on a straight line.
class TweenNodeVector3 : public TweenNodeTimed {
 public:
  void Describe(Fields& fields) override;

  TweenVector3Delegate vector3Event;

 private:
  void Report(float progress) override;

  Vec3 _from;
  Vec3 _to;
};

}  // namespace vantor
