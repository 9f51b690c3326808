#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "foundations/types/setting_name.h"

namespace vantor {

class Fields;

// A value between two bounds, authored as {"min": 0, "current": 1, "max": 1}. Holders that share
// one keep it in a shared_ptr; a copy takes the three numbers and none of the subscribers.
class Clamper : public Object {
 public:
  Clamper() = default;
  explicit Clamper(float value) : Clamper(0, value, value) {}
  Clamper(float current, float max) : Clamper(0, current, max) {}
  Clamper(float min, float current, float max) : _min(min), _current(current), _max(max) {}
  explicit Clamper(Vec2 currentAndMax) : Clamper(currentAndMax.x, currentAndMax.y) {}
  explicit Clamper(const DictionaryPtr& dictionary);
  Clamper(const Clamper& other) : Clamper(other._min, other._current, other._max) {}
  Clamper& operator=(const Clamper& other);

  static Clamper Zero() { return {0, 0, 0}; }
  std::shared_ptr<Clamper> Clone() const { return std::make_shared<Clamper>(*this); }

  float Min() const { return _min; }
  float Current() const { return _current; }
  float Max() const { return _max; }
  float Delta() const { return _max - _min; }
  // Not limited to 0..1.
  float Percent() const { return _max > _min ? (_current - _min) / Delta() : 0; }
  float GetPercent(float percent) const { return _min + Delta() * percent; }
  float RandomValue() const;
  bool IsMaximized() const { return _current >= _max; }
  bool Peaked() const { return IsMaximized(); }
  bool Minimum() const { return _min >= _current; }

  // These neither clamp nor raise the event.
  void SetMin(float min) { _min = min; }
  void SetCurrent(float current) { _current = current; }
  void SetMax(float max) { _max = max; }
  void Set(float current, float max) { Set(_min, current, max); }
  void Set(float min, float current, float max);
  void Set(const Clamper& other) { Set(other._min, other._current, other._max); }
  void SetAll(float value) { Set(value, value, value); }
  void Refresh() { Maximize(); }
  void Maximize() { _current = _max; }
  void Minimize() { _current = _min; }
  void Randomize() { _current = RandomValue(); }
  // Rounds all three up.
  void ToInt();
  void CopyParams() {}

  // Raises the event with the minimum whenever the value ends there, as do all that clamp.
  void Clamp();
  void Plus(float value);
  void AdditionByPercent(float percent);
  void AdditionByPercent(const Clamper& range);
  // With another Clamper or a factor all three numbers change; with an addend only the value.
  Clamper& operator+=(const Clamper& other);
  Clamper& operator-=(const Clamper& other);
  Clamper& operator+=(float value);
  Clamper& operator-=(float value);
  Clamper& operator*=(float factor);
  Clamper& operator/=(float divisor);

  // These clamp, then raise the event with the delta, the old value minus the argument, and the
  // new value, in that order.
  void Increment(float delta);
  void Set(float current);
  void SetByPercent(float percent);

  // These raise the event with the value.
  void Reset();
  void Send() { OnChangeCurrent.Raise(_current); }

  explicit operator float() const { return _current; }
  explicit operator Vec2() const { return {_current, _max}; }
  std::string ToString() const override;
  // As a stat of that name is shown to the player.
  std::string ToString(SettingName name) const;
  std::string Info() const;

  // The numbers are floats, so this form does not survive JSON.
  DictionaryPtr Serialize() const;
  void Describe(Fields& fields);

  // The argument depends on the operation, so handlers do best to read the Clamper itself.
  Event<float> OnChangeCurrent;

 private:
  Clamper& SetAndClamp(float min, float current, float max);

  float _min = 0;
  float _current = 1;
  float _max = 1;
};

}  // namespace vantor
