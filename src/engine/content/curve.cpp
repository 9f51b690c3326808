#include "engine/content/curve.h"

#include <algorithm>

#include "engine/content/content.h"

namespace vantor {

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  // Cubic Hermite between the two keys.
  const Key& last = *(next - 1);
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float rest = 1 - t;
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
         span * t * rest * (last.outSlope * rest - next->inSlope * t);
}

Value Curve::StoreContent() const {
  std::vector<std::vector<float>> rows;
  for (const Key& key : _keys) rows.push_back({key.time, key.value, key.inSlope, key.outSlope});
  return StoreField(rows);
}

void Curve::ReadContent(const Source& source) {
  std::vector<std::vector<float>> rows;
  ReadField(source, rows);

  _keys.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<float>& row = rows[i];
    if (row.size() != 2 && row.size() != 4) source.Element(i).Fail("expected 2 or 4 numbers");
    if (i > 0 && row[0] < rows[i - 1][0]) source.Element(i).Fail("the keys are out of order");
    _keys.push_back(row.size() == 2 ? Key{row[0], row[1]} : Key{row[0], row[1], row[2], row[3]});
  }
  for (size_t i = 1; i < _keys.size(); ++i) {
    const float slope = Slope(_keys[i - 1], _keys[i]);
    if (rows[i - 1].size() == 2) _keys[i - 1].outSlope = slope;
    if (rows[i].size() == 2) _keys[i].inSlope = slope;
  }
}

}  // namespace vantor
