/*
 * Polls the pointers on each update and derives two things: a held state from all of them, and
 * press and release events from the first alone.
 */
#include "road/input/input_service.h"

#include "engine/platform/input.h"
#include "foundations/update_service.h"
#include "services/saves/data_service.h"

namespace vantor {

InputService::InputService(DataService& dataService, IUpdateProvider& updateProvider)
    : _dataService(dataService),
      _update(updateProvider.OnUpdate.Add([this](float) { Update(); })) {}

void InputService::Update() {
  const std::vector<Pointer>& pointers = Input::Current().Pointers();
  SetHasInput(std::ranges::any_of(pointers, &Pointer::isDown));
  // The held state is settled before this return, so lifting the last finger is still reported
  // when the list is empty.
  if (pointers.empty()) return;

  const Pointer primary = pointers.front();
  if (primary.wasPressed) OnPointerDown.Raise();
  if (primary.wasReleased) OnPointerUp.Raise();
}

void InputService::SetHasInput(bool hasInput) {
  // The new state is stored before the data service hears of it, and an unchanged one is not
  // passed on.
  if (std::exchange(_hasInput, hasInput) != hasInput) _dataService.ChangeInputState(hasInput);
}

}  // namespace vantor
