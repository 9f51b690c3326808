/*
 * Colours an image from a table of states, which is held as a list and turned into a map on first
 * use. SetStateColor looks the state up there, and otherwise applies the default colour or leaves
 * the image as it is. HandleWake looks for the image on the same node when none is set.
 */
#include "ui/colors/image_color_switcher.h"

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ImageColorSwitcher);

void StateColor::Describe(Fields& fields) {
  fields("color", _color);
  fields("state", _state);
}

void ImageColorSwitcher::SetStateColor(ObjectState state) {
  // StateColors() has to run first, as it fills _stateColors; it returns that same map, so its
  // iterator can be compared with end().
  if (const auto entry = StateColors().find(state); entry != _stateColors.end()) {
    _goImage->SetColor(entry->second);
  } else if (_useDefaultColor) {
    _goImage->SetColor(_defaultState.Color());
  }
}

void ImageColorSwitcher::ResetState() {
  if (_useDefaultColor && _goImage) _goImage->SetColor(_defaultState.Color());
}

const std::map<ObjectState, Color>& ImageColorSwitcher::StateColors() {
  if (!_stateColors.empty()) return _stateColors;
  // Of two entries for one state the later wins.
  for (const StateColor& entry : _states) _stateColors[entry.State()] = entry.Color();
  return _stateColors;
}

void ImageColorSwitcher::Describe(Fields& fields) {
  fields("id", _id);
  fields("goImage", _goImage);
  fields("useDefaultColor", _useDefaultColor);
  fields("defaultState", _defaultState);
  fields("states", _states);
}

void ImageColorSwitcher::HandleWake() {
  if (!_goImage) _goImage = GetNode().GetComponent<Image>();
  // A switcher without an id takes one from its node: "image-Icon" for a node named Icon.
  if (_id.empty()) _id = "image-" + GetNode().Name();
}

}  // namespace vantor
