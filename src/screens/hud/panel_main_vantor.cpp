/*
 * Holds the main panel's layout parts and hands them to the PanelMainPresenter made by
 * GetPresenter, which fills them in. Describe binds the public parts, which the presenter uses
 * directly, and the two private ones, which stay behind SetScorePanelActive and the cheat event.
 */
#include "screens/hud/panel_main_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "screens/hud/panel_main_presenter.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PanelMainVantor);

// Lets each entry of animatePointsIntervals be described by its own named fields.
void PointInterval::Describe(Fields& fields) {
  fields("value", value);
  fields("changeSizes", changeSizes);
}

std::unique_ptr<WindowPresenter> PanelMainVantor::GetPresenter() {
  return std::make_unique<PanelMainPresenter>(this);
}

// Needs the score panel to be bound, as it is used without a check.
void PanelMainVantor::SetScorePanelActive(bool isActive) const { _scorePanel->SetActive(isActive); }

void PanelMainVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("scorePanel", _scorePanel);
  fields("sliderLevel", sliderLevel);
  fields("scoresText", scoresText);
  fields("currentLevel", currentLevel);
  fields("nextLevel", nextLevel);
  fields("speed", speed);
  fields("nearMissValue", nearMissValue);
  fields("nearMissCaption", nearMissCaption);
  fields("nearMissParent", nearMissParent);
  fields("animatePointsIntervals", animatePointsIntervals);
  fields("viewCounter", viewCounter);
  fields("backPoints", backPoints);
  fields("startWidth", startWidth);
  fields("widthDelta", widthDelta);
  fields("keysPlace", keysPlace);
  fields("nearMissPanel", nearMissPanel);
  fields("nearMissCheatButton", _nearMissCheatButton);
}

void PanelMainVantor::HandleStart() {
  Window::HandleStart();
  // The cheat button is optional: a layout without one simply never raises the event.
  if (!_nearMissCheatButton) return;
  _cheatClicked =
      _nearMissCheatButton->OnClick.Add([this] { OnNearMissCheatButtonClicked.Raise(); });
}

}  // namespace vantor
