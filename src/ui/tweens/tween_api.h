#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "ui/tweens/tween_animation.h"

namespace vantor {

// The tween library, addressed by text ids so that callers never hold its objects. An operation
// acts on the first live tween of its id; with none it does nothing, and a getter gives 0.
class ITweenAnimation {
 public:
  using Action = std::function<void()>;
  // Nothing, as opposed to an empty list, leaves a sequence's loop count alone.
  using IdList = std::optional<std::vector<std::string>>;

  virtual ~ITweenAnimation() = default;

  // Sets a local scale or position to `start` and tweens it once; other parameters do nothing.
  virtual void Tween(const Ref<Node>& node, Action onEndCallback, TweenParameter parameter,
                     Vec3 start, Vec3 target, float time, float delay, TweenMode mode,
                     int32_t cycles, bool callbackOnFinish) = 0;
  // Tweens are known by id and not by node, so this finds nothing to stop.
  virtual void Stop(const Ref<Node>&) {}

  // Each of these makes a tween and gives its new id. See Tweens::To for the types.
  template <class T>
  std::string To(std::type_identity_t<Tweens::Getter<T>> getter,
                 std::type_identity_t<Tweens::Setter<T>> setter, T endValue, float duration) {
    return Register(
        *Tweens::To<T>(std::move(getter), std::move(setter), std::move(endValue), duration));
  }
  std::string To(Tweens::Getter<Quat> getter, Tweens::Setter<Quat> setter, Vec3 degrees,
                 float duration) {
    return Register(*Tweens::Rotate(std::move(getter), std::move(setter), degrees, duration));
  }
  virtual std::string LocalMove(const Ref<Node>& target, Vec3 endValue, float duration,
                                bool snapping) = 0;
  virtual std::string LocalMoveX(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) = 0;
  virtual std::string LocalMoveY(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) = 0;
  virtual std::string LocalMoveZ(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) = 0;
  virtual std::string ScaleTo(const Ref<Node>& target, Vec3 endValue, float duration) = 0;
  virtual std::string ScaleToX(const Ref<Node>& target, float endValue, float duration) = 0;
  virtual std::string ScaleToY(const Ref<Node>& target, float endValue, float duration) = 0;
  virtual std::string ScaleToZ(const Ref<Node>& target, float endValue, float duration) = 0;
  virtual std::string RotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                               RotateMode mode) = 0;
  virtual std::string LocalRotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                                    RotateMode mode) = 0;

  // An empty sequence of that id; with intID, of that id, "_" and a new one.
  virtual std::string CreateSequence(const std::string& id, bool intID) = 0;
  // The tweens one after another, or all together.
  virtual std::string CreateSequence(const IdList& tweens, int32_t loops) = 0;
  virtual std::string CreateSequenceComplex(const IdList& tweens, int32_t loops) = 0;

  virtual float GetDuration(const std::string& id) = 0;
  virtual float GetTimeScale(const std::string& id) = 0;
  virtual void AppendInterval(const std::string& sequenceID, float time) = 0;
  virtual void Append(const std::string& seqID, const std::string& id) = 0;
  virtual void SetRelative(const std::string& id, bool rel) = 0;
  virtual void SetTarget(const std::string& id, const Ref<Object>& target) = 0;
  virtual void SetEase(const std::string& id, Ease ease) = 0;
  virtual void SetDelay(const std::string& id, float delay) = 0;
  virtual void SetLoops(const std::string& id, int32_t loops, LoopType type) = 0;
  virtual void OnComplete(const std::string& id, Action action) = 0;
  virtual void OnStart(const std::string& id, Action action) = 0;
  virtual void SetTimeScale(const std::string& id, float val) = 0;
  virtual void GlobalTimeScale(float val) = 0;
  virtual void GoTo(const std::string& id, float pos) = 0;
  virtual void Restart(const std::string& id) = 0;

  // These two act on every tween of the id.
  virtual void Complete(const std::string& id) = 0;
  virtual void Kill(const std::string& id) = 0;

 protected:
  // Gives the tween a new id.
  virtual std::string Register(vantor::Tween& tween) = 0;
};

class TweenAPI final : public Object, public ITweenAnimation {
 public:
  TweenAPI();

  void Tween(const Ref<Node>& node, Action onEndCallback, TweenParameter parameter, Vec3 start,
             Vec3 target, float time, float delay, TweenMode mode, int32_t cycles,
             bool callbackOnFinish) override;
  std::string LocalMove(const Ref<Node>& target, Vec3 endValue, float duration,
                        bool snapping) override;
  std::string LocalMoveX(const Ref<Node>& target, float endValue, float duration,
                         bool snapping) override;
  std::string LocalMoveY(const Ref<Node>& target, float endValue, float duration,
                         bool snapping) override;
  std::string LocalMoveZ(const Ref<Node>& target, float endValue, float duration,
                         bool snapping) override;
  std::string ScaleTo(const Ref<Node>& target, Vec3 endValue, float duration) override;
  std::string ScaleToX(const Ref<Node>& target, float endValue, float duration) override;
  std::string ScaleToY(const Ref<Node>& target, float endValue, float duration) override;
  std::string ScaleToZ(const Ref<Node>& target, float endValue, float duration) override;
  std::string RotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                       RotateMode mode) override;
  std::string LocalRotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                            RotateMode mode) override;
  std::string CreateSequence(const std::string& id, bool intID) override;
  std::string CreateSequence(const IdList& tweens, int32_t loops) override;
  std::string CreateSequenceComplex(const IdList& tweens, int32_t loops) override;
  float GetDuration(const std::string& id) override;
  float GetTimeScale(const std::string& id) override;
  void AppendInterval(const std::string& sequenceID, float time) override;
  void Append(const std::string& seqID, const std::string& id) override;
  void SetRelative(const std::string& id, bool rel) override;
  void SetTarget(const std::string& id, const Ref<Object>& target) override;
  void SetEase(const std::string& id, Ease ease) override;
  void SetDelay(const std::string& id, float delay) override;
  void SetLoops(const std::string& id, int32_t loops, LoopType type) override;
  void OnComplete(const std::string& id, Action action) override;
  void OnStart(const std::string& id, Action action) override;
  void SetTimeScale(const std::string& id, float val) override;
  void GlobalTimeScale(float val) override;
  void GoTo(const std::string& id, float pos) override;
  void Restart(const std::string& id) override;
  void Complete(const std::string& id) override;
  void Kill(const std::string& id) override;

 private:
  std::string Register(vantor::Tween& tween) override;
  std::string NextId();

  int64_t _count = 0;
};

}  // namespace vantor
