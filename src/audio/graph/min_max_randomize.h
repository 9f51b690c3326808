#pragma once

namespace vantor {

class Fields;

// A range to draw from, authored as {"min": 0.9, "max": 1.1}.
class MinMaxRandomize {
 public:
  MinMaxRandomize() = default;
  MinMaxRandomize(float min, float max) : _min(min), _max(max) {}

  float Min() const { return _min; }
  float Max() const { return _max; }
  // Includes both ends.
  float Random() const;

  void Describe(Fields& fields);

 private:
  float _min = 0;
  float _max = 1;
};

}  // namespace vantor
