/*
 * Holds the shield's scale as a content field, 0.4 on each axis by default.
 */
#include "road/vehicles/parts/shield_sizer.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ShieldSizer);

void ShieldSizer::Describe(Fields& fields) { fields("shieldSize", _shieldSize); }

}  // namespace vantor
