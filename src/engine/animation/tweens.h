#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/math.h"

namespace vantor {

// Fast takes the shortest way, and FastBeyond360 the angles as they are. The other two turn by the
// angles, about the world's axes or the own.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
VANTOR_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);

// Whole-number margins.
struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

// Everything made here plays by itself, and reads its start value only when it starts.
namespace Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// T is double, float, int32_t, uint32_t, Vec2, Vec3, Vec4, Rect, RectOffset, Color or std::string,
// which is typed over its start value letter by letter.
template <class T>
std::shared_ptr<Tween> To(Getter<T> getter, Setter<T> setter, T endValue, float duration);

std::shared_ptr<Tween> Rotate(Getter<Quat> getter, Setter<Quat> setter, Vec3 degrees,
                              float duration, RotateMode mode = RotateMode::Fast);

std::shared_ptr<Sequence> CreateSequence();

}  // namespace Tweens

}  // namespace vantor
