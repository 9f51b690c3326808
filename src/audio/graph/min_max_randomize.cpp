/*
 * Draws from the range with the shared global generator, and names both bounds for the content
 * fields.
 */
#include "audio/graph/min_max_randomize.h"

#include "engine/content/content.h"
#include "engine/core/random.h"

namespace vantor {

float MinMaxRandomize::Random() const { return vantor::Random::Global().Range(_min, _max); }

void MinMaxRandomize::Describe(Fields& fields) {
  fields("min", _min);
  fields("max", _max);
}

}  // namespace vantor
