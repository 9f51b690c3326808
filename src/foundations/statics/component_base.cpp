/*
 * Holds the three slots that the static accessors of all components share. The routine host is
 * created on demand, while the other two accessors return what their setters stored, which may be
 * empty.
 */
#include "foundations/statics/component_base.h"

#include "engine/content/content.h"
#include "engine/core/static_slot.h"
#include "engine/platform/uuid.h"
#include "engine/scene/scene.h"
#include "foundations/statics/coroutines.h"

namespace vantor {
namespace {

StaticSlot<Coroutines> sharedCoroutines;
StaticSlot<EventsContainerService> sharedEvents;
StaticSlot<UIMain> sharedUI;

}  // namespace

VANTOR_CONTENT_TYPE(DontDestroyScript);

Ref<Coroutines> ComponentBase::Coroutines() {
  if (!sharedCoroutines) {
    // The qualified name is needed, since a bare Coroutines in here means this method and not the
    // class.
    sharedCoroutines = Instantiate(Content::LoadTemplate<vantor::Coroutines>("Coroutines"));
  }
  return sharedCoroutines;
}

Ref<EventsContainerService> ComponentBase::EventsContainerService() { return sharedEvents; }

void ComponentBase::SetEventsContainerService(const Ref<vantor::EventsContainerService>& service) {
  sharedEvents = service;
}

Ref<UIMain> ComponentBase::UI() { return sharedUI; }

void ComponentBase::SetUI(const Ref<UIMain>& ui) { sharedUI = ui; }

std::string ComponentBase::GetUniqueID() { return NewUuid(); }

}  // namespace vantor
