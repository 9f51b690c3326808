/*
 * Registers the box and its list as content types, and adds two keys to the timed base's.
 */
#include "data/loot/reference_loot_box_universal.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceLootBoxUniversal);
VANTOR_CONTENT_TYPE(ReferenceLootBoxesUniversal);

void ReferenceLootBoxUniversal::Describe(Fields& fields) {
  ReferenceTimeComplete::Describe(fields);
  fields("rewards", _rewards);
  fields("cost", _cost);
}

}  // namespace vantor
