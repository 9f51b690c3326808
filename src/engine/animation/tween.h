#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"

namespace vantor {

enum class LoopType { Restart, Yoyo, Incremental };
VANTOR_ENUM(LoopType, Restart, Yoyo, Incremental);

// Something that runs for a time: a changing value or a sequence of such. Make one through
// "engine/animation/tweens.h". Once it has ended or been killed, nothing done to it has any effect.
class Tween {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;

  // Ids need not be unique.
  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  void SetEase(Ease ease) { _ease = ease; }
  // The end value counts from the start value.
  void SetRelative(bool isRelative) { _isRelative = isRelative; }
  void SetDelay(float seconds) { _delay = seconds; }
  // A negative count never ends.
  void SetLoops(int32_t loops, LoopType type = LoopType::Restart);
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  // The tween is killed when its target is destroyed.
  void SetTarget(const Ref<Object>& target) { _target = target; }
  void OnStart(Callback callback) { _onStart = std::move(callback); }
  void OnComplete(Callback callback) { _onComplete = std::move(callback); }

  bool IsLive() const { return _isLive; }
  // With its loops and without its delay; infinite for an endless one.
  float Duration() const;

  // Jumps to the end and fires the own callbacks, but none of a sequence's members.
  void Complete();
  // Stops where it stands and fires nothing.
  virtual void Kill() { _isLive = false; }
  // Moves there and pauses.
  void GoTo(float seconds);
  void Restart();

  void Advance(float seconds);

 protected:
  virtual float LoopDuration() const = 0;
  // The time is within one loop; `laps` counts the earlier loops of an incremental tween.
  virtual void Apply(float time, int32_t laps, bool firesCallbacks) = 0;

  Ease _ease = Ease::Unset;
  bool _isRelative = false;

 private:
  friend class Sequence;

  // From the end of the delay. False when the tween died on the way.
  bool Seek(float seconds, bool firesOwn, bool firesMembers);
  void Finish(bool firesMembers);

  std::string _id;
  float _delay = 0;
  int32_t _loops = 1;
  LoopType _loopType = LoopType::Restart;
  float _timeScale = 1;
  std::optional<Ref<Object>> _target;
  Callback _onStart;
  Callback _onComplete;

  float _elapsed = 0;
  bool _isLive = true;
  bool _isPaused = false;
  bool _hasStarted = false;
  bool _isMember = false;
};

// Changes one value.
class ValueTween final : public Tween {
 public:
  // Writes the value for a progress from 0 to 1, or beyond for some eases and loops.
  using Writer = std::function<void(float progress)>;
  // Reads the start value, when the tween first starts.
  using Starter = std::function<Writer(bool isRelative)>;

  ValueTween(Starter starter, float duration) : _starter(std::move(starter)), _duration(duration) {}

 private:
  float LoopDuration() const override { return _duration; }
  void Apply(float time, int32_t laps, bool firesCallbacks) override;

  Starter _starter;
  Writer _writer;
  float _duration;
};

// Plays other tweens on one timeline. They then run only as its members, and end with it.
class Sequence final : public Tween {
 public:
  void Append(const std::shared_ptr<Tween>& tween) { Insert(_length, tween); }
  void Insert(float at, const std::shared_ptr<Tween>& tween);
  void AppendInterval(float seconds);

  void Kill() override;

 private:
  struct Member {
    std::shared_ptr<Tween> tween;
    float start;
    float duration;
    // Where it was last put; none before it has begun.
    std::optional<float> position = {};
  };

  float LoopDuration() const override { return _length; }
  void Apply(float time, int32_t laps, bool firesCallbacks) override;

  std::vector<Member> _members;
  float _length = 0;
};

}  // namespace vantor
