#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "ui/views/kz_animation_item.h"
#include "ui/views/kz_tweenable.h"
#include "ui/views/view_events.h"

namespace vantor {

class ITweenAnimation;

// What a view plays for one event. Items of the same target and type follow one another; all others
// run side by side, and the set ends with the longest.
class KzAnimation : public Object {
 public:
  using Type = AnimationType;
  using Item = KzAnimationItem;
  using ItemList = std::vector<std::shared_ptr<Item>>;

  static constexpr int32_t AnimationTypeLength = 6;

  // Until this is called, every set ends as soon as it is played.
  static void Construct(const Ref<ITweenAnimation>& tweenAPI);
  static const Ref<ITweenAnimation>& TweenAPI();

  KzAnimation() = default;
  KzAnimation(const Ref<KzView>& view, UIAnimationEvent evnt) : view(view), evnt(evnt) {}

  // Kills a run that is still going. With nothing to animate, it ends inside the call.
  void Play(int32_t IBDIndex);
  void CallBack();
  bool IsPlaying() const { return _isPlaying; }
  bool EndedAtOnce() const { return _endedAtOnce; }

  // Both kill the run without reporting an end. Clear also removes the items.
  void Clear();
  void ClearSequences();

  // An item without a target is not added.
  KzAnimation& Add(std::shared_ptr<Item> anim);
  const ItemList& Remove(const std::shared_ptr<Item>& anim);
  int32_t Count() const { return static_cast<int32_t>(_items->size()); }
  // Throws OutOfRangeError.
  std::shared_ptr<Item>& AnimationItem(int32_t index);

  // These write to every item.
  void SetTime(float time);
  void SetDelay(float itemDelay);
  void SetIBDDelay(float itemDelay);
  void SetEase(Ease ease);
  void SetLoops(int32_t loops);

  void SetGlobalDelay(float seconds) { delay = seconds; }
  void SetValueForFirst(Type type, Vec4 val);
  void SetValueForItem(int32_t itemN, Vec4 val) { AnimationItem(itemN)->newValue = val; }

  // Takes over the other's settings and shares its item list.
  void Set(const KzAnimation& fromSet);
  // A target that the new view lacks becomes the whole view.
  std::shared_ptr<KzAnimation> Clone(const Ref<KzView>& targetView,
                                     const KzAnimation* oldSet = nullptr) const;
  // Without the set's delay, random time and index-based delay.
  float TotalTime() const;

  void Describe(Fields& fields);

  Ref<KzView> view;
  UIAnimationEvent evnt = UIAnimationEvent::Open;
  bool enabled = true;
  bool cyclic = false;
  float delay = 0;
  bool disableOnComplete = false;
  bool killOnComplete = false;
  bool puppet = false;
  float childrenAnimationInterval = 0;

 private:
  struct Track {
    std::string targetName;
    Type type;
    std::string sequenceId;
  };

  void EndAtOnce();
  void CreateSequences(int32_t IBDIndex);
  void CalculateValues(int32_t IBDIndex);
  // Reports an item whose target is missing or lacks the property.
  std::optional<KzTweenable> CalcTarget(int32_t index) const;
  std::string SequenceFor(const KzTweenable& target, Type type);
  void AppendItem(const Item& item, const KzTweenable& target);

  std::shared_ptr<ItemList> _items = std::make_shared<ItemList>();
  std::vector<Track> _sequences;
  bool _isPlaying = false;
  bool _endedAtOnce = false;
};

}  // namespace vantor
