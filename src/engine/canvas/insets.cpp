/*
 * Reads insets from a list of four sides or from one number spread over all four, and stores them
 * as four.
 */
#include "engine/canvas/insets.h"

#include "engine/content/content.h"

namespace vantor {

void Insets::ReadContent(const Source& source) {
  Vec4 sides;
  if (source.Json().Is<ListPtr>()) {
    ReadPlain(source, sides);
  } else {
    ReadPlain(source, sides.x);
    sides = Vec4(sides.x);
  }
  *this = {sides.x, sides.y, sides.z, sides.w};
}

Value Insets::StoreContent() const { return StoreField(Vec4(left, bottom, right, top)); }

}  // namespace vantor
