#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace vantor {

class Fields;
class KzTweenable;
class KzView;

// The property that an item animates, and so how it reads its four numbers: alpha is x; scale, move
// and size are x and y; spin is three angles; colour is all four.
enum class AnimationType { Alpha, Scale, Move, Spin, Color, Size };
VANTOR_ENUM(AnimationType, Alpha, Scale, Move, Spin, Color, Size);

// One change of one property of a view or of one of its widgets. Times are seconds.
class KzAnimationItem {
 public:
  KzAnimationItem();
  KzAnimationItem(AnimationType type, std::string target, Vec4 newValue, Ease ease, float time,
                  float delay = 0, int32_t loops = 1, bool relative = false, bool random = false,
                  bool rNegative = false, float addTime = 0, bool bIBD = false, float IBD = 0);

  static Vec4 ParseV4(Color color) { return {color.r, color.g, color.b, color.a}; }
  static Vec4 ParseV4(float value) { return {value, 0, 0, 0}; }
  static Vec4 ParseV4(Vec3 value) { return {value, 0}; }
  static Vec2 ParseSize(Vec4 value) { return Vec2(value); }
  static Vec3 ParseSpin(Vec4 value) { return Vec3(value); }
  static Vec3 ParseVector(Vec4 value) { return Vec3(value); }
  static Vec3 ParseScale(Vec4 value) { return {value.x, value.y, 1}; }
  static Color ParseColor(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

  // An empty target keeps the old one. The copy does not use depth.
  KzAnimationItem Clone(const std::string& newTarget) const;
  // Turns no target, or the view's own name, into the whole view. Always true.
  bool CheckErrors(const KzView& view);
  std::string ToString() const;

  // Where the next item of the same target and type starts, given `startValue`.
  Vec4 CalculateResValue(const KzTweenable& tweenable) const;
  // `newValue`, or a new draw within it.
  Vec4 DrawEndValue() const;

  void Describe(Fields& fields);

  AnimationType type = AnimationType::Alpha;
  // "Entire" or a widget's name.
  std::string target;
  // The end value; an offset when relative, a bound when random.
  Vec4 newValue;
  Ease ease = Ease::Linear;
  // Shared by the legs, which go forth and back in turn.
  float time = 0;
  int32_t loops = 1;
  float delay = 0;
  // The most that is added to the time at random.
  float rndTime = 0;
  // Further delay for each unit of the view's index.
  float indexBasedDelay = 0;
  bool enabled = true;
  bool relative = false;
  bool random = false;
  bool rNegative = false;
  bool bIndexBasedDelay = false;
  // Whether a move uses z, and a random colour draws its alpha.
  bool useDepth = false;

  // As of the last play.
  int32_t IBDIndex = 0;
  Vec4 startValue;
  Vec4 resValue;

 private:
  Vec4 CalcRandowValue() const;
};

}  // namespace vantor
