/*
 * Draws one figure for each seat independently and hides the seat's others.
 */
#include "road/vehicles/parts/passengers_randomizer.h"

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PassengersRandomizer);

void RandomizableCollection::Randomize() const {
  // A seat without figures is skipped, as there is no index to draw.
  if (array.empty()) return;
  const int count = static_cast<int>(array.size());
  const int shown = Random::Global().Range(0, count);
  // Sets every figure, not just the drawn one, so that drawing again also hides the figure shown
  // before.
  for (int i = 0; i < count; ++i) array[i]->SetActive(i == shown);
}

void RandomizableCollection::Describe(Fields& fields) {
  fields("name", name);
  fields("array", array);
}

void PassengersRandomizer::Randomize() const {
  for (const RandomizableCollection& seat : _passengers) seat.Randomize();
}

void PassengersRandomizer::Describe(Fields& fields) { fields("passengers", _passengers); }

}  // namespace vantor
