/*
 * Offers short calls for common tweens, all run by one shared engine. The shorter overloads fill
 * in the missing start, delay or cycle count and pass on to the fuller ones, which end in Tween.
 * StopAllTweens works on the same engine, so it reaches what any of these calls started on the
 * node.
 */
#include "ui/tweens/tween_extensions.h"

#include "engine/scene/node.h"

namespace vantor::TweenExtensions {

namespace {

constexpr float kPressedSize = 0.95f;
constexpr float kPressTime = 0.04f;

}  // namespace

// The engine is built on first use and lives until the program ends, so the reference may be kept.
TweenAnimation& TweenContainer() {
  static TweenAnimation engine;
  return engine;
}

void Tween(const Ref<Node>& node, Callback onEndCallback, TweenParameter parameter, Vec3 start,
           Vec3 target, float time, float delay, TweenMode mode, int32_t cycles,
           bool callbackOnFinish) {
  TweenContainer().Tween(node, std::move(onEndCallback), parameter, start, target, time, delay,
                         mode, cycles, callbackOnFinish);
}

void StopAllTweens(const Ref<Node>& node) { TweenContainer().Stop(node); }

void TweenScale(const Ref<Node>& node, Callback onEndCallback, TweenMode mode, int32_t cycles) {
  TweenScale(node, std::move(onEndCallback), kPressedSize, kPressTime, mode, cycles, false);
}

// The size is a target and not a factor: 0.95 takes a node at scale 2 down to 0.95, not to 1.9.
// The start is read at the call, so a call made in mid tween starts from the scale of that moment.
void TweenScale(const Ref<Node>& node, Callback onEndCallback, float size, float time,
                TweenMode mode, int32_t cycles, bool callbackOnFinish) {
  Tween(node, std::move(onEndCallback), TweenParameter::Scale, node->LocalScale(), Vec3(size), time,
        0, mode, cycles, callbackOnFinish);
}

void TweenPosition(const Ref<Node>& node, Callback onEndCallback, Vec3 startValue, Vec3 targetValue,
                   float time, TweenMode mode, int32_t cycles, float delay) {
  Tween(node, std::move(onEndCallback), TweenParameter::Position, startValue, targetValue, time,
        delay, mode, cycles, false);
}

// Reads the local position now and plays one cycle without delay.
void TweenPosition(const Ref<Node>& node, Callback onEndCallback, Vec3 targetValue, float time,
                   TweenMode mode) {
  TweenPosition(node, std::move(onEndCallback), node->LocalPosition(), targetValue, time, mode, 1,
                0);
}

void TweenRotation(const Ref<Node>& node, Callback onEndCallback, Vec3 startValue, Vec3 targetValue,
                   float time, TweenMode mode, int32_t cycles, float delay) {
  Tween(node, std::move(onEndCallback), TweenParameter::Rotation, startValue, targetValue, time,
        delay, mode, cycles, false);
}

// Starts from the local angles as numbers, so going from 350 to 10 turns back through 340 degrees
// instead of on through 20.
void TweenRotation(const Ref<Node>& node, Callback onEndCallback, Vec3 targetValue, float time,
                   TweenMode mode) {
  TweenRotation(node, std::move(onEndCallback), node->LocalEulerAngles(), targetValue, time, mode,
                1, 0);
}

}  // namespace vantor::TweenExtensions
