/*
 * Turns a pair of getter and setter into a tween, and hands it to the current AnimationSystem to
 * be played. Each tween gets a starter, which reads the start value once and returns the writer
 * that later mixes from it. The Mix overloads do the mixing, and composite types pass their parts
 * on to the template.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/animation_system.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

// From `start` towards `end`, or by `end` when relative.
template <class T>
T Mix(const T& start, const T& end, float t, bool isRelative) {
  // Whole numbers are mixed as doubles, which hold every 32-bit value exactly and let an unsigned
  // one fall: from 10 to 4 at 0.5 gives 10 - 6 * 0.5 = 7, where an unsigned 4 - 10 would wrap.
  if constexpr (std::is_integral_v<T>) {
    return Truncate<T>(RoundEven(Mix<double>(start, end, t, isRelative)));
  } else {
    // The sum can miss the end by rounding: from 1e8 to 1 in floats, the difference rounds to -1e8
    // and the result would be 0.
    if (t == 1 && !isRelative) return end;
    return start + (isRelative ? end : end - start) * t;
  }
}

Color Mix(const Color& start, const Color& end, float t, bool isRelative) {
  const Vec4 mixed = Mix(Vec4(start.r, start.g, start.b, start.a), Vec4(end.r, end.g, end.b, end.a),
                         t, isRelative);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Rect Mix(const Rect& start, const Rect& end, float t, bool isRelative) {
  return {Mix(start.position, end.position, t, isRelative),
          Mix(start.size, end.size, t, isRelative)};
}

RectOffset Mix(const RectOffset& start, const RectOffset& end, float t, bool isRelative) {
  return {Mix(start.left, end.left, t, isRelative), Mix(start.right, end.right, t, isRelative),
          Mix(start.top, end.top, t, isRelative), Mix(start.bottom, end.bottom, t, isRelative)};
}

// Counts in code points, so that no UTF-8 sequence is cut in two. From "Hello" to "Bye", two typed
// letters give "Byllo"; when relative, the typed letters follow the whole old text instead.
std::string Mix(const std::string& start, const std::string& end, float t, bool isRelative) {
  const std::u32string old = DecodeUtf8(start);
  const std::u32string whole = DecodeUtf8(end);
  // An ease may overshoot, and the letter count must stay between none and all.
  const std::u32string typed = whole.substr(0, Mix<size_t>(0, whole.size(), Clamp01(t), false));
  if (isRelative) return EncodeUtf8(old + typed);
  // At the end the rest of a longer old text has to go, or "Bye" would stay "Byelo". Before that,
  // the min keeps substr from throwing once more is typed than the old text held.
  return t >= 1 ? end : EncodeUtf8(typed + old.substr(std::min(typed.size(), old.size())));
}

std::shared_ptr<Tween> Play(ValueTween::Starter starter, float duration) {
  return AnimationSystem::Current().Play(
      std::make_shared<ValueTween>(std::move(starter), duration));
}

}  // namespace

template <class T>
std::shared_ptr<Tween> Tweens::To(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
  const auto starter = [=](bool isRelative) -> ValueTween::Writer {
    // The getter runs when the starter is called, and its result is kept, so every write mixes
    // from the same start and not from the last written value.
    return [=, start = getter()](float t) { setter(Mix(start, endValue, t, isRelative)); };
  };
  return Play(starter, duration);
}

std::shared_ptr<Tween> Tweens::Rotate(Getter<Quat> getter, Setter<Quat> setter, Vec3 degrees,
                                      float duration, RotateMode mode) {
  const auto starter = [=](bool isRelative) -> ValueTween::Writer {
    const Quat start = getter();
    // A factor on the left turns about the world's axes, one on the right about the own. Both
    // modes add to the start whether or not the tween is relative.
    if (mode == RotateMode::WorldAxisAdd)
      return [=](float t) { setter(FromEuler(degrees * t) * start); };
    if (mode == RotateMode::LocalAxisAdd)
      return [=](float t) { setter(start * FromEuler(degrees * t)); };

    const Vec3 from = ToEuler(start);
    Vec3 turn = isRelative ? degrees : degrees - from;
    // From 350 to 10 degrees the turn is -340, which becomes 20. A relative turn keeps its full
    // angle, so 720 means two rounds.
    if (mode == RotateMode::Fast && !isRelative) {
      for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaAngle(0, turn[axis]);
    }
    return [=](float t) { setter(FromEuler(from + turn * t)); };
  };
  return Play(starter, duration);
}

std::shared_ptr<Sequence> Tweens::CreateSequence() {
  return AnimationSystem::Current().Play(std::make_shared<Sequence>());
}

namespace Tweens {
// The template's body is in this source file, so a type without a line here compiles elsewhere but
// fails to link.
template std::shared_ptr<Tween> To(Getter<double>, Setter<double>, double, float);
template std::shared_ptr<Tween> To(Getter<float>, Setter<float>, float, float);
template std::shared_ptr<Tween> To(Getter<int32_t>, Setter<int32_t>, int32_t, float);
template std::shared_ptr<Tween> To(Getter<uint32_t>, Setter<uint32_t>, uint32_t, float);
template std::shared_ptr<Tween> To(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template std::shared_ptr<Tween> To(Getter<Vec3>, Setter<Vec3>, Vec3, float);
template std::shared_ptr<Tween> To(Getter<Vec4>, Setter<Vec4>, Vec4, float);
template std::shared_ptr<Tween> To(Getter<Rect>, Setter<Rect>, Rect, float);
template std::shared_ptr<Tween> To(Getter<RectOffset>, Setter<RectOffset>, RectOffset, float);
template std::shared_ptr<Tween> To(Getter<Color>, Setter<Color>, Color, float);
template std::shared_ptr<Tween> To(Getter<std::string>, Setter<std::string>, std::string, float);
}  // namespace Tweens

}  // namespace vantor
