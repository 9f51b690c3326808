/*
 * Registers the simpler loot box as a content type and ties its authored keys to its fields, after
 * the base's.
 */
#include "data/loot/reference_loot_box.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceLootBox);

void ReferenceLootBox::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("price", _price);
  fields("adsPrice", _adsPrice);
  fields("rewards", _rewards);
  fields("resourceTimer", _resourceTimer);
  fields("maxADS", _maxADS);
  fields("instant", _instant);
}

}  // namespace vantor
