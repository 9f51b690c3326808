#pragma once

#include "ui/tweens/tween_animation.h"

// Ready-made tweens on one shared engine.
namespace vantor::TweenExtensions {

using Callback = TweenAnimation::Callback;

TweenAnimation& TweenContainer();

void Tween(const Ref<Node>& node, Callback onEndCallback, TweenParameter parameter, Vec3 start,
           Vec3 target, float time, float delay, TweenMode mode, int32_t cycles,
           bool callbackOnFinish);
void StopAllTweens(const Ref<Node>& node);

// A button's press effect; the callback is the button's action.
void TweenScale(const Ref<Node>& node, Callback onEndCallback, TweenMode mode = TweenMode::PingPong,
                int32_t cycles = 1);
// From the current scale to a uniform one.
void TweenScale(const Ref<Node>& node, Callback onEndCallback, float size, float time,
                TweenMode mode, int32_t cycles, bool callbackOnFinish);

// Between two local values, or once from the current one.
void TweenPosition(const Ref<Node>& node, Callback onEndCallback, Vec3 startValue, Vec3 targetValue,
                   float time, TweenMode mode, int32_t cycles, float delay);
void TweenPosition(const Ref<Node>& node, Callback onEndCallback, Vec3 targetValue, float time,
                   TweenMode mode);
void TweenRotation(const Ref<Node>& node, Callback onEndCallback, Vec3 startValue, Vec3 targetValue,
                   float time, TweenMode mode, int32_t cycles, float delay);
void TweenRotation(const Ref<Node>& node, Callback onEndCallback, Vec3 targetValue, float time,
                   TweenMode mode);

}  // namespace vantor::TweenExtensions
