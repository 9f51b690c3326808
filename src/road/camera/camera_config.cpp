/*
 * Hands each camera setting to Fields under a key spelled exactly like its member; the default
 * values stand in the header.
 */
#include "road/camera/camera_config.h"

#include "engine/content/content.h"

namespace vantor {

void CameraConfig::Describe(Fields& fields) {
  fields("Speed", Speed);
  fields("Offset", Offset);
  fields("DefaultPosition", DefaultPosition);
  fields("ZoomInPosition", ZoomInPosition);
  fields("ZoomOutPosition", ZoomOutPosition);
  fields("ZoomInDuration", ZoomInDuration);
  fields("ZoomOutDuration", ZoomOutDuration);
}

}  // namespace vantor
