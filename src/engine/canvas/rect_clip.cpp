#include "engine/canvas/rect_clip.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RectClip);

}  // namespace vantor
