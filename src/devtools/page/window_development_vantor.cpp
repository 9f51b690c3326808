/*
 * Turns button clicks into the window's own events and writes values into the button captions.
 * Describe names the fields that content fills, HandleWake then connects each button to its event,
 * and the presenter made in GetPresenter listens to those events. What a cheat does is decided
 * there, so a new button needs a field, an event and a relay here, and a subscription in the
 * presenter.
 */
#include "devtools/page/window_development_vantor.h"

#include "devtools/page/window_development_presenter.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowDevelopmentVantor);

std::unique_ptr<WindowPresenter> WindowDevelopmentVantor::GetPresenter() {
  return std::make_unique<WindowDevelopmentPresenter>(this);
}

void WindowDevelopmentVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("itemsParent", _itemsParent);

  fields("maxMediationDebugger", _maxMediationDebugger);
  fields("maxCreativeDebugger", _maxCreativeDebugger);
  fields("openAllVehicles", _openAllVehicles);
  fields("openLootBox", _openLootBox);
  fields("disableUI", _disableUI);
  fields("addMoneyButton", _addMoneyButton);
  fields("addVehiclesCardsButton", _addVehiclesCardsButton);
  fields("fpsCounterButton", _fpsCounterButton);
  fields("addNearMissButton", _addNearMissButton);
  fields("adinmoDebugButton", _adinmoDebugButton);

  // A caption has no description of its own, so its label and format are listed as two separate
  // fields under flat names.
  fields("moneyButtonLabel", _moneyCaption.label);
  fields("moneyButtonLabelFormat", _moneyCaption.format);
  fields("cardsButtonLabel", _cardsCaption.label);
  fields("cardsButtonLabelFormat", _cardsCaption.format);
  fields("fpsButtonLabel", _fpsCaption.label);
  fields("fpsButtonLabelFormat", _fpsCaption.format);
  fields("nearMissButtonLabel", _nearMissCaption.label);
  fields("nearMissButtonLabelFormat", _nearMissCaption.format);
  fields("adinmoDebugButtonLabel", _adinmoCaption.label);
  fields("adinmoDebugButtonLabelFormat", _adinmoCaption.format);
}

void WindowDevelopmentVantor::HandleWake() {
  Window::HandleWake();
  // Each relay uses its button at once, so the button references must be filled before the window
  // wakes.
  Relay(_maxMediationDebugger, OnMaxMediationDebuggerOpenRequested);
  Relay(_maxCreativeDebugger, OnMaxCreativeDebuggerOpenRequested);
  Relay(_openAllVehicles, OnAllVehiclesOpenRequested);
  Relay(_openLootBox, OnLootBoxOpenRequested);
  Relay(_disableUI, OnUIDisableRequested);
  Relay(_addMoneyButton, OnAddMoneyRequested);
  Relay(_addVehiclesCardsButton, OnAddVehiclesCardsRequested);
  Relay(_addNearMissButton, OnAddNearMissRequested);
  Relay(_fpsCounterButton, OnFpsCounterButtonClicked);
  Relay(_adinmoDebugButton, OnAdinmoDebugButtonClicked);
}

void WindowDevelopmentVantor::Caption::Show(const Value& value) const {
  // With the format "Add {0}" and the value 500 the label reads "Add 500".
  label->SetText(Format(format, value));
}

void WindowDevelopmentVantor::Relay(const Ref<Button>& button, Event<>& event) {
  // The subscription keeps the event's address, so the event must be a member that lives at least
  // as long as _clicks holds it.
  _clicks += button->OnClick.Add(&event, &Event<>::Raise);
}

}  // namespace vantor
