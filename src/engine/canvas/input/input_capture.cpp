/*
 * Begins a capture on the current input when enabled, and ends it when disabled.
 */
#include "engine/canvas/input/input_capture.h"

#include "engine/content/content.h"
#include "engine/platform/input.h"

namespace vantor {

VANTOR_CONTENT_TYPE(InputCapture);

void InputCapture::HandleEnable() { Input::Current().BeginCapture(); }

void InputCapture::HandleDisable() { Input::Current().EndCapture(); }

}  // namespace vantor
