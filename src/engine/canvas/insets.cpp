#include "engine/canvas/insets.h"

#include "engine/content/fields.h"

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

}  // namespace vantor
