/*
 * Lists the authored fields of a font and its families, and loads the default font, throwing
 * instead of returning null when it is absent.
 */
#include "engine/canvas/text/font.h"

#include "engine/content/content.h"

namespace vantor {

void Font::Family::Describe(Fields& fields) {
  fields("name", name);
  fields("embolden", embolden);
}

std::shared_ptr<Font> Font::Default() {
  if (auto font = Content::Load<Font>("Fonts/Default")) return font;
  throw ContentError("There is no font at \"Fonts/Default\"");
}

void Font::Describe(Fields& fields) {
  fields("families", _families);
  fields("bold", _isBold);
}

}  // namespace vantor
