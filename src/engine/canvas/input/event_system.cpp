/*
 * Adds itself to the current canvas system's list when enabled, and erases itself when disabled.
 */
#include "engine/canvas/input/event_system.h"

#include "engine/canvas/canvas_system.h"

namespace vantor {

VANTOR_CONTENT_TYPE(EventSystem);

void EventSystem::HandleEnable() { CanvasSystem::Current()._eventSystems.emplace_back(this); }

void EventSystem::HandleDisable() { std::erase(CanvasSystem::Current()._eventSystems, this); }

}  // namespace vantor
