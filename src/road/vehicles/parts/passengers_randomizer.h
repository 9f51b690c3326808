#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantor {

// The figures that can take one seat.
struct RandomizableCollection {
  // Shows exactly one.
  void Randomize() const;

  void Describe(Fields& fields);

  std::string name;
  std::vector<Ref<Node>> array;
};

// Draws who sits in a car model.
class PassengersRandomizer : public Component {
 public:
  void Randomize() const;

  void Describe(Fields& fields) override;

 private:
  std::vector<RandomizableCollection> _passengers;
};

}  // namespace vantor
