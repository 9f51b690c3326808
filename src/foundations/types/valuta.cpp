/*
 * Maps a currency amount's fields to their content keys.
 */
#include "foundations/types/valuta.h"

#include "engine/content/content.h"

namespace vantor {

void Valuta::Describe(Fields& fields) {
  fields("key", _key);
  fields("name", _name);
  fields("value", _value);
}

}  // namespace vantor
