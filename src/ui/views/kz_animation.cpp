/*
 * Plays a view's set of animation items as tween sequences and tells the view when the set ends.
 * Play clears the last run, works out start and end values item by item, and builds one sequence
 * for each pair of target name and animation type. Items of one pair follow each other, while
 * different pairs run side by side. The longest sequence reports the end through CallBack; a set
 * with nothing to play reports it at once. The tween service is shared by all sets and must be
 * given through Construct before anything can move.
 */
#include "ui/views/kz_animation.h"

#include <algorithm>
#include <map>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/content/content.h"
#include "engine/core/static_slot.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/tools/kz_collections.h"
#include "foundations/tools/kz_debug.h"
#include "foundations/tools/kz_scene.h"
#include "ui/tweens/tween_api.h"
#include "ui/views/kz_view.h"

namespace vantor {

namespace {

using Item = KzAnimationItem;
using TrackKey = std::pair<std::string, AnimationType>;

constexpr float kShortestTime = 0.001f;

StaticSlot<ITweenAnimation> tweens;

// Tells whether the target has what the type animates. Colour and size need a graphic, alpha a
// graphic or a group, and scale, move and spin work on any target. The functions below use the
// graphic without a test, so this check must come first.
bool HasProperty(const KzTweenable& target, AnimationType type) {
  if (target.IsGraphic()) return true;
  if (type == AnimationType::Alpha) return static_cast<bool>(target.Group());
  return type != AnimationType::Color && type != AnimationType::Size;
}

// Packs the present value into a Vec4, whatever its type, so that CalculateValues can handle all
// types alike.
Vec4 GetCurrentValue(const KzTweenable& target, AnimationType type) {
  const RectTransform& rect = *target.Rect();
  switch (type) {
    case AnimationType::Alpha:
      return Item::ParseV4(target.Alpha());
    case AnimationType::Scale:
      return Item::ParseV4(rect.GetNode().LocalScale());
    case AnimationType::Move:
      return Item::ParseV4(AnchoredPosition3D(rect));
    case AnimationType::Spin:
      return Item::ParseV4(rect.GetNode().EulerAngles());
    case AnimationType::Color:
      return Item::ParseV4(target.Graphic()->GetColor());
    case AnimationType::Size:
      return {rect.SizeDelta(), 0, 0};
  }
  return {};
}

std::string CreateMoveTween(const Ref<RectTransform>& rect, const Item& item, Vec4 value,
                            float time) {
  // Without useDepth an absolute item keeps the depth the rect has now: a value of (10, 20, 0) at
  // depth 5 becomes (10, 20, 5).
  if (!item.useDepth) value.z = item.relative ? 0 : AnchoredPosition3D(*rect).z;
  return tweens->To<Vec3>([rect] { return AnchoredPosition3D(*rect); },
                          [rect](Vec3 position) { SetAnchoredPosition3D(*rect, position); },
                          Item::ParseVector(value), time);
}

std::string CreateTween(const KzTweenable& target, const Item& item, Vec4 value, float time) {
  // These are copied into the lambdas below, since the tween goes on using them after this call
  // returns.
  const Ref<RectTransform> rect = target.Rect();
  const Ref<Node> node = &rect->GetNode();
  const Ref<Graphic> graphic = target.Graphic();
  switch (item.type) {
    case AnimationType::Alpha:
      return tweens->To<float>([target] { return target.Alpha(); },
                               [target](float alpha) { target.SetAlpha(alpha); }, value.x, time);
    case AnimationType::Scale:
      // Only x and y are tweened, and each write sets z to 1.
      return tweens->To<Vec2>([node] { return Vec2(node->LocalScale()); },
                              [node](Vec2 scale) {
                                node->SetLocalScale({scale, 1});
                              },
                              Vec2(value), time);
    case AnimationType::Move:
      return CreateMoveTween(rect, item, value, time);
    case AnimationType::Spin:
      return tweens->LocalRotateTo(node, Item::ParseSpin(value), time, RotateMode::Fast);
    case AnimationType::Color:
      return tweens->To<Color>([graphic] { return graphic->GetColor(); },
                               [graphic](Color color) { graphic->SetColor(color); },
                               Item::ParseColor(value), time);
    case AnimationType::Size:
      return tweens->To<Vec2>([rect] { return rect->SizeDelta(); },
                              [rect](Vec2 size) { rect->SetSizeDelta(size); },
                              Item::ParseSize(value), time);
  }
  return {};
}

}  // namespace

// A null service throws before the assignment, so the earlier one stays in place.
void KzAnimation::Construct(const Ref<ITweenAnimation>& tweenAPI) {
  tweens = ThrowIfNull(tweenAPI);
}

const Ref<ITweenAnimation>& KzAnimation::TweenAPI() { return tweens; }

void KzAnimation::Play(int32_t IBDIndex) {
  // Comes first so that a replay kills its old sequences instead of running beside them.
  ClearSequences();
  if (!enabled) {
    KzDebug::Warning(DebugType::Animation, *view, "{0} set is disabled", evnt);
    // A disabled set still reports its end, so the view is not left waiting for it.
    return EndAtOnce();
  }
  CreateSequences(IBDIndex);
  // Empty when there are no items, no item has a usable target or no tween service is set.
  if (_sequences.empty()) return EndAtOnce();

  _isPlaying = true;
  _endedAtOnce = false;
  // Of equally long ones the last ends the set, when the others have written their end values.
  const auto longest =
      std::max_element(_sequences.rbegin(), _sequences.rend(), [](const Track& a, const Track& b) {
        return tweens->GetDuration(a.sequenceId) < tweens->GetDuration(b.sequenceId);
      });
  tweens->OnComplete(longest->sequenceId, [self = Ref<KzAnimation>(this)] {
    if (self) self->CallBack();
  });
  // Starts the sequences only after the end callback is in place, and each from its beginning.
  for (const Track& track : _sequences) {
    tweens->GoTo(track.sequenceId, 0);
    tweens->Restart(track.sequenceId);
  }
}

void KzAnimation::CallBack() {
  // Cleared before the view is told, so if the view replays or clears the set from its callback,
  // ClearSequences does not take it for a run cut short.
  _isPlaying = false;
  view->AnimationCallBack(evnt);
}

void KzAnimation::Clear() {
  ClearSequences();
  _items->clear();
  enabled = true;
}

void KzAnimation::ClearSequences() {
  // The list is taken out of the member first, so it is already empty while the tweens are killed.
  // The service and the view may each be missing.
  for (const Track& track : std::exchange(_sequences, {})) {
    if (tweens) tweens->Kill(track.sequenceId);
    if (view) std::erase(view->_animationsID, track.sequenceId);
  }
  // The view is told to drop the event only if the set was still playing; a set that ended has
  // been through CallBack.
  if (std::exchange(_isPlaying, false) && view) view->DropRunning(evnt);
}

KzAnimation& KzAnimation::Add(std::shared_ptr<Item> anim) {
  // An item with an empty target is left out without an error.
  if (!Require(anim).target.empty()) _items->push_back(std::move(anim));
  return *this;
}

const KzAnimation::ItemList& KzAnimation::Remove(const std::shared_ptr<Item>& anim) {
  // Compares pointers, so an equal copy of an item is not found and the list stays as it is.
  const auto found = std::find(_items->begin(), _items->end(), anim);
  if (found != _items->end()) _items->erase(found);
  return *_items;
}

// Gives the list's own pointer, so a caller can also put another item in its place.
std::shared_ptr<Item>& KzAnimation::AnimationItem(int32_t index) {
  if (index < 0 || index >= Count()) {
    throw OutOfRangeError("The set has no item " + std::to_string(index));
  }
  return (*_items)[index];
}

// Like the setters below, this changes the items and not sequences already built, so it takes
// effect at the next Play.
void KzAnimation::SetTime(float time) {
  for (const auto& item : *_items) item->time = time;
}

void KzAnimation::SetDelay(float itemDelay) {
  for (const auto& item : *_items) item->delay = itemDelay;
}

void KzAnimation::SetIBDDelay(float itemDelay) {
  for (const auto& item : *_items) item->indexBasedDelay = itemDelay;
}

void KzAnimation::SetEase(Ease ease) {
  for (const auto& item : *_items) item->ease = ease;
}

void KzAnimation::SetLoops(int32_t loops) {
  for (const auto& item : *_items) item->loops = loops;
}

void KzAnimation::SetValueForFirst(Type type, Vec4 val) {
  const auto first = std::find_if(_items->begin(), _items->end(),
                                  [type](const auto& item) { return item->type == type; });
  if (first != _items->end()) (*first)->newValue = val;
}

// Takes over _items itself, where Clone makes new items. The set keeps its own evnt.
void KzAnimation::Set(const KzAnimation& fromSet) {
  cyclic = fromSet.cyclic;
  childrenAnimationInterval = fromSet.childrenAnimationInterval;
  view = fromSet.view;
  enabled = fromSet.enabled;
  delay = fromSet.delay;
  _items = fromSet._items;
}

// Copies the items for another view and finds each target there by name; one that is not found
// becomes the whole view. If oldSet is given, cyclic and delay come from it, but the items still
// come from this set.
std::shared_ptr<KzAnimation> KzAnimation::Clone(const Ref<KzView>& targetView,
                                                const KzAnimation* oldSet) const {
  auto copy = std::make_shared<KzAnimation>(targetView, evnt);
  copy->cyclic = oldSet ? oldSet->cyclic : cyclic;
  copy->delay = oldSet ? oldSet->delay : delay;
  const std::string wholeView(KzToolBox::WholeViewAnimationTarget);
  for (const auto& item : *_items) {
    const Ref<Node> found = KzToolBox::FindDeepChild(targetView->GetNode(), item->target);
    copy->Add(std::make_shared<Item>(item->Clone(found ? found->Name() : wholeView)));
  }
  return copy;
}

// Adds up the items of one target and type, as they play in turn, and gives the largest sum. Two
// moves of 0.2 + 0.3 and 0 + 0.4 make 0.9, which beats a fade of 0.5 on the same target. The set's
// own delay, the random time and the index-based delay are not counted.
float KzAnimation::TotalTime() const {
  std::map<TrackKey, float> sums;
  float longest = 0;
  for (const auto& item : *_items) {
    float& sum = sums[{item->target, item->type}];
    sum += std::abs(item->delay) + std::abs(item->time);
    longest = std::max(longest, sum);
  }
  return longest;
}

void KzAnimation::Describe(Fields& fields) {
  fields("evnt", evnt);
  fields("enabled", enabled);
  fields("cyclic", cyclic);
  fields("delay", delay);
  fields("disableOnComplete", disableOnComplete);
  fields("killOnComplete", killOnComplete);
  fields("puppet", puppet);
  fields("childrenAnimationInterval", childrenAnimationInterval);
  fields("items", *_items);
}

void KzAnimation::EndAtOnce() {
  // Set before CallBack, so the view can already read it when it is called.
  _endedAtOnce = true;
  CallBack();
}

void KzAnimation::CreateSequences(int32_t IBDIndex) {
  // Must run before AppendItem, which uses the start values set here. It also runs when there is
  // no tween service.
  CalculateValues(IBDIndex);
  if (!tweens) return;
  for (int32_t i = 0; i < Count(); ++i) {
    if (const auto target = CalcTarget(i)) AppendItem(*AnimationItem(i), *target);
  }
}

// Chains items of the same target and type: the first starts from the value on screen, and each
// later one from the result before it. If the first move ends at x 100, the second has 100 as its
// start, though nothing has moved yet.
void KzAnimation::CalculateValues(int32_t IBDIndex) {
  std::map<TrackKey, Vec4> reached;
  for (int32_t i = 0; i < Count(); ++i) {
    Item& item = Require(AnimationItem(i));
    item.IBDIndex = IBDIndex;
    const auto target = CalcTarget(i);
    if (!target) continue;

    // The current value is stored only if the key is new. The reference points into the map, so
    // the assignment at the end hands the result to the next item.
    Vec4& value =
        reached.try_emplace({target->Name(), item.type}, GetCurrentValue(*target, item.type))
            .first->second;
    item.startValue = value;
    item.resValue = item.CalculateResValue(*target);
    value = item.resValue;
  }
}

// Finds the view itself or one of its widgets, and gives nothing if it is missing or lacks the
// property. Callers then skip that item and the rest of the set still plays.
std::optional<KzTweenable> KzAnimation::CalcTarget(int32_t index) const {
  const Item& item = *(*_items)[index];
  std::optional<KzTweenable> target;
  if (item.target == KzToolBox::WholeViewAnimationTarget) {
    target.emplace(view->Rect());
  } else if (const auto widget = view->GetWidget(item.target); widget && widget->Widget()) {
    target.emplace(*widget->Widget());
  }
  if (target && HasProperty(*target, item.type)) return target;

  KzDebug::Error(DebugType::Animation, "Animation item error at {0}; {1}; Line №{2}",
                 view->FullName(), evnt, index);
  return std::nullopt;
}

// Finds the sequence of this target name and type or creates it. The set's delay is added only on
// creation, so it is waited once and not before every item.
std::string KzAnimation::SequenceFor(const KzTweenable& target, Type type) {
  for (const Track& track : _sequences) {
    if (track.type == type && track.targetName == target.Name()) return track.sequenceId;
  }
  const char* marker = view->_animationBlocksInputGlobal ? "_B" : "";
  // The true adds a new number: a view "Shop" fading with the marker gets "Shop_Alpha__B_tween7"
  // at a count of 6.
  const std::string id =
      tweens->CreateSequence(view->ID() + "_" + EnumName(type) + "_" + marker, true);
  // Bound to the view and not the widget, so that the set still ends if the widget is destroyed.
  tweens->SetTarget(id, view);
  tweens->AppendInterval(id, delay);
  // Listed in the view as well; ClearSequences takes it out again.
  view->_animationsID.push_back(id);
  _sequences.push_back({target.Name(), type, id});
  return id;
}

void KzAnimation::AppendItem(const Item& item, const KzTweenable& target) {
  // The random part is drawn once per item, so all its legs are equally long.
  const float time = item.time + KzToolBox::GetRandomF(item.rndTime, false);
  const Vec4 endValue = item.DrawEndValue();
  const std::string sequence = SequenceFor(target, item.type);
  // A delay of 0.1 and an index-based delay of 0.05 at index 3 wait 0.25 s. A sum of zero or less
  // adds no interval.
  const float wait = item.delay + item.indexBasedDelay * static_cast<float>(item.IBDIndex);
  if (wait > 0) tweens->AppendInterval(sequence, wait);

  // Loops split the item's time and do not multiply it: 0.6 s with 3 loops gives legs of 0.2 s,
  // there, back and there again. Counts below 1 play one leg, and a time of exactly 0 is replaced
  // by kShortestTime.
  const int32_t legs = std::max(item.loops, 1);
  const float legTime = (time == 0 ? kShortestTime : time) / static_cast<float>(legs);
  for (int32_t i = 0; i < legs; ++i) {
    const bool goesBack = i % 2 == 1;
    const std::string leg =
        CreateTween(target, item, goesBack ? item.startValue : endValue, legTime);
    // Only legs going out may be offsets. The way back aims at startValue, which is an absolute
    // value, so adding it to the current one would overshoot.
    tweens->SetRelative(leg, item.relative && !goesBack);
    tweens->SetEase(leg, item.ease);
    tweens->Append(sequence, leg);
  }
}

}  // namespace vantor
