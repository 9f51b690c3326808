/*
 * Keeps a value between two bounds and tells subscribers about some of its changes. Arithmetic
 * goes through SetAndClamp, which stores all three numbers and then calls Clamp. A value that ends
 * on the minimum raises the event there, so Increment, Set with one number and SetByPercent then
 * raise it twice.
 */
#include "foundations/clamper.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

using ExtensionsBase::Extract;

Clamper::Clamper(const DictionaryPtr& dictionary)
    : Clamper(Extract<float>(dictionary, "min"), Extract<float>(dictionary, "current"),
              Extract<float>(dictionary, "max")) {}

// Subscribers of the assigned object stay, and are not told of the new numbers.
Clamper& Clamper::operator=(const Clamper& other) {
  Set(other);
  return *this;
}

float Clamper::RandomValue() const { return Random::Global().Range(_min, _max); }

void Clamper::Set(float min, float current, float max) {
  _min = min;
  _current = current;
  _max = max;
}

// Rounding up keeps the order of the numbers, so no clamping is needed: 0.2, 1.5, 2.1 become 1, 2,
// 3.
void Clamper::ToInt() { Set(std::ceil(_min), std::ceil(_current), std::ceil(_max)); }

// With bounds 0 and 10, 12 becomes 10 silently, while -3 becomes 0 and raises the event. The lower
// bound is checked last, so it wins if the bounds cross.
void Clamper::Clamp() {
  // Negated, so that a value that is not a number ends on a bound too.
  if (!(_current < _max)) _current = _max;
  if (!(_current > _min)) Reset();
}

void Clamper::Plus(float value) { SetAndClamp(_min, _current + value, _max); }

// A share of the span: between 10 and 30, 0.5 adds 10.
void Clamper::AdditionByPercent(float percent) { Plus(Delta() * percent); }

// A random share of the maximum, not of the span: a range of 0.1 to 0.2 with a maximum of 50 adds
// 5 to 10.
void Clamper::AdditionByPercent(const Clamper& range) { Plus(range.RandomValue() * _max); }

Clamper& Clamper::operator+=(const Clamper& other) {
  return SetAndClamp(_min + other._min, _current + other._current, _max + other._max);
}

Clamper& Clamper::operator-=(const Clamper& other) {
  return SetAndClamp(_min - other._min, _current - other._current, _max - other._max);
}

Clamper& Clamper::operator+=(float value) { return SetAndClamp(_min, _current + value, _max); }

Clamper& Clamper::operator-=(float value) { return *this += -value; }

Clamper& Clamper::operator*=(float factor) {
  return SetAndClamp(_min * factor, _current * factor, _max * factor);
}

Clamper& Clamper::operator/=(float divisor) {
  return SetAndClamp(_min / divisor, _current / divisor, _max / divisor);
}

void Clamper::Increment(float delta) {
  Plus(delta);
  OnChangeCurrent.Raise(delta);
}

void Clamper::Set(float current) {
  const float previous = _current;
  SetAndClamp(_min, current, _max);
  OnChangeCurrent.Raise(previous - current);
}

void Clamper::SetByPercent(float percent) {
  SetAndClamp(_min, GetPercent(percent), _max);
  Send();
}

void Clamper::Reset() {
  Minimize();
  Send();
}

std::string Clamper::ToString() const { return Format("{0} | {1}", _current, _max); }

std::string Clamper::ToString(SettingName name) const {
  constexpr float kKilometresPerHour = 3.6f;
  // Cut to a whole number before the conversion to km/h, so a speed of 10.9 shows as 36.
  const int32_t whole = Truncate(_max);
  switch (name) {
    case SettingName::Damage:
      return Format("{0} - {1}", Truncate(_min), _max);
    case SettingName::Speed:
      return Format("{0} km/h", static_cast<float>(whole) * kKilometresPerHour);
    case SettingName::Cooldown:
      return Format("{0} sec", whole);
    case SettingName::Radius:
      return Format("{0} m", whole);
    case SettingName::RotationSpeed:
      return Format("{0}°/sec", whole);
    default:
      return std::to_string(whole);
  }
}

std::string Clamper::Info() const {
  return Format("{0} | {1} | {2}", _min, Truncate(_current), _max);
}

// The keys must match those that the dictionary constructor reads.
DictionaryPtr Clamper::Serialize() const {
  return MakeDictionary({{"min", _min}, {"current", _current}, {"max", _max}});
}

void Clamper::Describe(Fields& fields) {
  fields("min", _min);
  fields("current", _current);
  fields("max", _max);
}

Clamper& Clamper::SetAndClamp(float min, float current, float max) {
  Set(min, current, max);
  Clamp();
  return *this;
}

}  // namespace vantor
