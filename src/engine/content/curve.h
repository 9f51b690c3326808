#pragma once

#include <vector>

namespace vantor {

class Source;
class Value;

// A keyframe curve that holds its first and last values beyond its ends. Authored as a list of
// keys: [time, value] runs straight to its neighbours, [time, value, in, out] gives the slopes.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }

  bool operator==(const Curve&) const = default;

  void ReadContent(const Source& source);
  // Each key with its slopes.
  Value StoreContent() const;

 private:
  std::vector<Key> _keys;
};

}  // namespace vantor
