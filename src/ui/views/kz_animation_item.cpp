/*
 * Turns an animation item's settings into the numbers that a run uses. DrawEndValue gives the end
 * value, drawn at random where asked, and CalculateResValue gives the value from which a following
 * item starts. Both may read startValue, so it must be set before they are called. Clone copies
 * the settings for use on another target.
 */
#include "ui/views/kz_animation_item.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "foundations/tools/kz_collections.h"
#include "foundations/tools/kz_scene.h"
#include "ui/views/kz_tweenable.h"
#include "ui/views/kz_view.h"

namespace vantor {

KzAnimationItem::KzAnimationItem() : target(KzToolBox::WholeViewAnimationTarget) {}

KzAnimationItem::KzAnimationItem(AnimationType type, std::string target, Vec4 newValue, Ease ease,
                                 float time, float delay, int32_t loops, bool relative, bool random,
                                 bool rNegative, float addTime, bool bIBD, float IBD)
    : type(type),
      target(std::move(target)),
      newValue(newValue),
      ease(ease),
      time(time),
      loops(loops),
      delay(delay),
      rndTime(addTime),
      indexBasedDelay(IBD),
      relative(relative),
      random(random),
      rNegative(rNegative),
      bIndexBasedDelay(bIBD) {}

KzAnimationItem KzAnimationItem::Clone(const std::string& newTarget) const {
  // The copy goes through the constructor, so whatever has no parameter there takes its default: a
  // disabled item, for example, yields an enabled copy. startValue is carried over by hand.
  KzAnimationItem copy(type, newTarget.empty() ? target : newTarget, newValue, ease, time, delay,
                       loops, relative, random, rNegative, rndTime, bIndexBasedDelay,
                       indexBasedDelay);
  copy.startValue = startValue;
  return copy;
}

bool KzAnimationItem::CheckErrors(const KzView& view) {
  if (target.empty() || target == view.Name()) target = KzToolBox::WholeViewAnimationTarget;
  return true;
}

std::string KzAnimationItem::ToString() const {
  const std::string value =
      Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", newValue.x, newValue.y, newValue.z, newValue.w);
  return Format("TYPE={0} TARGET={1} V={2} T={3} D={4} L={5}", type, target, value, time, delay,
                loops);
}

Vec4 KzAnimationItem::CalculateResValue(const KzTweenable& tweenable) const {
  const Vec4 base = relative ? startValue : Vec4(0);
  const Vec4 sum = newValue + base;
  switch (type) {
    case AnimationType::Alpha:
      // An alpha is taken as absolute even when the item is relative.
      return ParseV4(newValue.x);
    case AnimationType::Scale:
      return ParseV4(ParseScale(sum));
    case AnimationType::Move:
      // Without depth, newValue.z is left out and the rect's current z stands in for it.
      return {sum.x, sum.y, useDepth ? sum.z : AnchoredPosition3D(*tweenable.Rect()).z + base.z,
              base.w};
    case AnimationType::Spin:
      return {Vec3(sum), base.w};
    default:
      return newValue;
  }
}

Vec4 KzAnimationItem::DrawEndValue() const {
  if (!random) return newValue;
  const Vec4 value = CalcRandowValue();
  // With rNegative, a draw of 0 flips the sign of the whole vector.
  return rNegative && KzToolBox::GetRandom(2, false) == 0 ? -value : value;
}

Vec4 KzAnimationItem::CalcRandowValue() const {
  // A relative item draws an offset from zero, an absolute one a value from its start: with a
  // start of 10 and a newValue of 30, it gets 10 plus a draw within 20.
  const Vec4 base = relative ? Vec4(0) : startValue;
  // Draws the first components between the two values, and leaves the others as `rest` has them.
  const auto draw = [this](int count, Vec4 from, Vec4 rest, bool bothSigns = false) {
    for (int i = 0; i < count; ++i) {
      rest[i] = from[i] + KzToolBox::GetRandomF(newValue[i] - from[i], bothSigns);
    }
    return rest;
  };
  switch (type) {
    case AnimationType::Alpha:
      return draw(1, base, newValue);
    case AnimationType::Scale:
    case AnimationType::Move:
      return draw(2, base, Vec4(0), relative && rNegative);
    case AnimationType::Spin:
      // Angles are drawn from zero even when the item is not relative.
      return draw(3, Vec4(0), Vec4(0));
    case AnimationType::Color:
      // Without depth, alpha stays as it is in base.
      return draw(useDepth ? 4 : 3, base, base);
    default:
      // A size is not drawn at random and keeps its newValue.
      return newValue;
  }
}

void KzAnimationItem::Describe(Fields& fields) {
  fields("type", type);
  fields("target", target);
  fields("newValue", newValue);
  fields("ease", ease);
  fields("time", time);
  fields("loops", loops);
  fields("delay", delay);
  fields("rndTime", rndTime);
  fields("indexBasedDelay", indexBasedDelay);
  fields("enabled", enabled);
  fields("relative", relative);
  fields("random", random);
  fields("rNegative", rNegative);
  fields("bIndexBasedDelay", bIndexBasedDelay);
  fields("useDepth", useDepth);
}

}  // namespace vantor
