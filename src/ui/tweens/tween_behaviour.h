#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/tweens/tween_animation.h"

namespace vantor {

class Image;

// Authored settings of one tween. To play, they need "use", a "transform" and a "delay" of 0 or
// more.
class TweenBase : public Authored {
 public:
  Event<> OnEndTween;

  bool Use() const { return _use; }
  const Ref<Node>& Transform() const { return _transform; }
  TweenMode Mode() const { return _mode; }
  float Time() const { return _time; }
  float Delay() const { return _delay; }
  int32_t Cycles() const { return _cycles; }

  // Whether the tween started.
  virtual bool Start() { return _use; }
  // Stops every shared tween of the node, whoever started it.
  virtual void Stop();

  void Describe(Fields& fields) override;

 protected:
  void Play(TweenParameter parameter, Vec3 start, Vec3 target);

 private:
  bool _use = false;
  float _time = 0.05f;
  float _delay = -1;
  int32_t _cycles = 1;
  TweenMode _mode = TweenMode::PingPong;
  Ref<Node> _transform;
};

class TweenScale : public TweenBase {
 public:
  bool Start() override;
  void Describe(Fields& fields) override;

 private:
  static inline int32_t _idCounter = 0;

  std::string _id;
  Vec3 _startValue{1};
  Vec3 _targetValue{1.1f};
  bool _setOnStart = false;
};

class TweenPosition : public TweenBase {
 public:
  bool Start() override;
  void Describe(Fields& fields) override;

 private:
  Vec3 _startValue{1};
  Vec3 _targetValue{1.1f};
};

// Holds its colours but animates nothing.
class TweenColor : public TweenBase {
 public:
  void Describe(Fields& fields) override;

 private:
  Color _startValue = kWhite;
  Color _endValue = kWhite;
  Ref<Image> _image;
};

// Plays its tweens whenever it is enabled.
class TweenBehaviour : public Component {
 public:
  Event<> OnEndTween;

  void Tween();
  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  std::vector<std::pair<const char*, TweenBase*>> PresentSettings() const;

  std::shared_ptr<TweenScale> _tweenScale;
  std::shared_ptr<TweenPosition> _tweenPosition;
  std::shared_ptr<TweenColor> _tweenColor;
  bool _tweenOnStart = true;

  Subscriptions _subscriptions;
};

}  // namespace vantor
