/*
 * Drives a node's scale, angles or position towards a target with coroutines that write one step
 * per frame. The methods named after a property hand their task to the caller, who cancels it with
 * a token of his own. Tween runs its task itself and files a cancellation source under the node's
 * id, where Stop finds it. All of them work on a Subject, whose node or token may go during a
 * wait, so both are looked at again between steps.
 */
#include "ui/tweens/tween_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

using Callback = TweenAnimation::Callback;

// A plain tween shorter than this writes its target at once, without steps between.
constexpr float kShortestTime = 0.01f;
// Delays closer to zero than this count as none, so -0.0001 passes as 0 while -0.0005 throws.
constexpr float kShortestDelay = 0.0005f;

// A getter and a setter as plain pointers, so that the same coroutines can drive any of the
// properties below.
struct Property {
  Vec3 (*read)(const Node&);
  void (Node::*write)(Vec3);
};

constexpr Property kScale = {[](const Node& node) { return node.LocalScale(); },
                             &Node::SetLocalScale};
constexpr Property kAngles = {[](const Node& node) { return node.LocalEulerAngles(); },
                              &Node::SetLocalEulerAngles};
constexpr Property kLocalPosition = {[](const Node& node) { return node.LocalPosition(); },
                                     &Node::SetLocalPosition};
// Used by TweenPosition and its ping-pong form. Tween with TweenParameter::Position moves the
// local position instead.
constexpr Property kWorldPosition = {[](const Node& node) { return node.Position(); },
                                     &Node::SetPosition};

// One property of one node, and the token that calls its tween off.
struct Subject {
  // Has to hold before Read or Write, which dereference the node unchecked.
  bool IsLive() const { return node && !token.IsCancelled(); }
  Vec3 Read() const { return property.read(*node); }
  void Write(Vec3 value) const { ((*node).*property.write)(value); }

  Ref<Node> node;
  Property property;
  CancellationToken token;
};

struct Cycles {
  TweenParameter parameter;
  Vec3 start;
  Vec3 target;
  float time;
  float delay;
  TweenMode mode;
  // Cycles still to run. A negative count is never lowered and so has no end of its own.
  int32_t count;
  bool callbackOnFinish;
};

Wait Delay(float seconds, CancellationToken token) {
  if (seconds <= -kShortestDelay) throw OutOfRangeError("A tween's delay cannot be negative");
  return WaitSeconds(seconds < kShortestDelay ? 0 : seconds, std::move(token));
}

Task<> RunPlain(Subject subject, Vec3 to, float time, float delay, Callback onEnd) {
  co_await Delay(delay, subject.token);
  if (!subject.IsLive()) co_return;
  if (time < kShortestTime) co_return subject.Write(to);

  // Read after the delay, so the tween starts from wherever the node is by then.
  const Vec3 from = subject.Read();
  // With a time of 1 and frames of 0.4 s this writes the points at 0, 0.4 and 0.8. It stops short
  // of the end, and the write after the loop lands on the target exactly.
  for (float elapsed = 0; elapsed < time;) {
    subject.Write(Lerp(from, to, elapsed / time));
    elapsed += Time::Delta();
    co_await NextFrame();
    if (!subject.IsLive()) co_return;
  }
  subject.Write(to);
  if (onEnd) onEnd();
}

Task<> RunPingPong(Subject subject, Vec3 to, float time, float delay, Callback onEnd) {
  co_await Delay(delay, subject.token);
  if (!subject.IsLive()) co_return;

  // Read once, before the way out, so that the way back ends on the original value.
  const Vec3 from = subject.Read();
  for (const Vec3& end : {to, from}) {
    // Each way gets half the time, so a time of 1 is 0.5 out and 0.5 back. Neither way gets the
    // callback, which is due once, after both.
    co_await RunPlain(subject, end, time / 2, 0, {});
    // RunPlain returns in the same manner when it is cut short, so only this check keeps the
    // callback from following a cancelled tween.
    if (!subject.IsLive()) co_return;
  }
  if (onEnd) onEnd();
}

// False when the leg was cut short.
Task<bool> RunLeg(Subject subject, Vec3 start, Vec3 target, float time, float delay) {
  co_await Delay(delay, subject.token);
  for (float elapsed = 0; elapsed < time;) {
    if (!subject.IsLive()) co_return false;
    // Time moves on before the write and is held to the leg's length, so frames of 0.4 s in a leg
    // of 1 s write 0.4, 0.8 and 1. The start value itself is not written.
    elapsed = std::min(elapsed + Time::Delta(), time);
    subject.Write(Lerp(start, target, elapsed / time));
    co_await EndOfFrame();
  }
  // Only a lost node counts from here on. A cancel after the last step no longer cuts the leg
  // short.
  if (!subject.node) co_return false;
  subject.Write(target);
  co_await EndOfFrame();
  co_return true;
}

Task<> RunCycles(Subject subject, Cycles cycles, Callback onEnd) {
  const bool isScale = cycles.parameter == TweenParameter::Scale;
  // True for both Rotation and EulerAngles, which drive the same property.
  const bool isRotation = !isScale && cycles.parameter != TweenParameter::Position;
  // Only a scale tween can save its callback for the finish. The others call back after each
  // cycle, whatever callbackOnFinish says.
  const bool callsBackOnce = isScale && cycles.callbackOnFinish;

  while (cycles.count != 0) {
    // The delay comes before the way out of every cycle, and the way back has none. Three
    // ping-pong cycles with a time of 1 and a delay of 0.5 take 2.5 s each, about 7.5 s in all.
    if (!co_await RunLeg(subject, cycles.start, cycles.target, cycles.time, cycles.delay)) {
      // A scale tween that loses its node still counts down and calls back, if it can ever end.
      if (!isScale || subject.token.IsCancelled() || cycles.count < 0) co_return;
    }
    if (cycles.mode == TweenMode::PingPong) {
      if (!subject.node) co_return;
      // Each way takes the full time here, unlike in RunPingPong. The way back sets out from the
      // node's present value, which something else may have changed since the way out.
      const bool isBack = co_await RunLeg(subject, subject.Read(), cycles.start, cycles.time, 0);
      if (!subject.node && !isBack) co_return;
      // A rotation tween cancelled on its way back still counts that cycle and calls back for it,
      // while the others return without a call.
      if (subject.token.IsCancelled() && !isRotation) co_return;
    }
    if (cycles.count > 0) --cycles.count;
    if (onEnd && !callsBackOnce) onEnd();
  }
  if (onEnd && callsBackOnce) onEnd();
}

const Property* LocalProperty(TweenParameter parameter) {
  switch (parameter) {
    case TweenParameter::Scale:
      return &kScale;
    case TweenParameter::Rotation:
    case TweenParameter::EulerAngles:
      return &kAngles;
    case TweenParameter::Position:
      return &kLocalPosition;
  }
  // Reached for a value outside the enum, which Tween takes as nothing to do.
  return nullptr;
}

}  // namespace

TweenAnimation& TweenAnimation::OfComponents() {
  // Made on the first call and shared by all callers, so Stop must be called on this same instance
  // to reach tweens started through it.
  static TweenAnimation engine;
  return engine;
}

Task<> TweenAnimation::TweenScale(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                  float delay, Callback onEndCallback) {
  // This task is not filed under the node's id, so Stop does not reach it and only the caller's
  // token calls it off. The same holds for the five methods that follow.
  return RunPlain({node, kScale, token}, to, time, delay, std::move(onEndCallback));
}

Task<> TweenAnimation::TweenScalePingPong(Ref<Node> node, CancellationToken token, Vec3 to,
                                          float time, float delay, Callback onEndCallback) {
  return RunPingPong({node, kScale, token}, to, time, delay, std::move(onEndCallback));
}

Task<> TweenAnimation::TweenPosition(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                     float delay, Callback onEndCallback) {
  return RunPlain({node, kWorldPosition, token}, to, time, delay, std::move(onEndCallback));
}

Task<> TweenAnimation::TweenPositionPingPong(Ref<Node> node, CancellationToken token, Vec3 to,
                                             float time, float delay, Callback onEndCallback) {
  return RunPingPong({node, kWorldPosition, token}, to, time, delay, std::move(onEndCallback));
}

Task<> TweenAnimation::TweenRotation(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                     float delay, Callback onEndCallback) {
  return RunPlain({node, kAngles, token}, to, time, delay, std::move(onEndCallback));
}

Task<> TweenAnimation::TweenRotationPingPong(Ref<Node> node, CancellationToken token, Vec3 to,
                                             float time, float delay, Callback onEndCallback) {
  return RunPingPong({node, kAngles, token}, to, time, delay, std::move(onEndCallback));
}

void TweenAnimation::Tween(const Ref<Node>& node, Callback onEndCallback, TweenParameter parameter,
                           Vec3 start, Vec3 target, float time, float delay, TweenMode mode,
                           int32_t cycles, bool callbackOnFinish) {
  const Property* property = LocalProperty(parameter);
  if (!property) return;
  if (!node) return Log::Exception(ArgumentNullError("transform"));

  const CancellationSource source;
  // A cycle count of 0 is taken as 1, since RunCycles would otherwise finish without a single
  // step.
  const Cycles plan = {parameter,       start, target, time, delay, mode, cycles == 0 ? 1 : cycles,
                       callbackOnFinish};
  Task<> tween = RunCycles({node, *property, source.Token()}, plan, std::move(onEndCallback));
  // The tween holds the token and LaunchTask files the source it came from, which is how a later
  // Stop reaches this run.
  _tasks.Run(LaunchTask(node->Id(), source, std::move(tween)));
}

void TweenAnimation::Stop(const Ref<Node>& node) {
  if (!node) return;
  // One node can have several tweens under its id, and all of them are cancelled. Their entries
  // are left for LaunchTask to remove.
  const auto [first, last] = _sources.equal_range(node->Id());
  for (auto entry = first; entry != last; ++entry) entry->second.Cancel();
}

Task<> TweenAnimation::LaunchTask(int nodeId, CancellationSource source, Task<> task) {
  struct Registration {
    // Runs however the coroutine ends, by return, by exception or by being destroyed, so no entry
    // outlives its tween. It erases by iterator, since erasing by id would also drop the node's
    // other tweens.
    ~Registration() { sources.erase(entry); }

    decltype(_sources)& sources;
    decltype(_sources)::iterator entry;
  };
  // Filed before the tween is awaited, so that Stop can find it for as long as it runs.
  const Registration registration{_sources, _sources.emplace(nodeId, source)};
  co_await task;
}

}  // namespace vantor
