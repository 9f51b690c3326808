#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "foundations/statics/component_base.h"

namespace vantor {

class Image;

enum class ObjectState {
  None,
  Enabled,
  Disabled,
  Hidden,
  Selected,
  Unselected,
  Destroyed,
  Created
};
VANTOR_ENUM(ObjectState, None, Enabled, Disabled, Hidden, Selected, Unselected, Destroyed, Created);

class StateColor {
 public:
  vantor::Color Color() const { return _color; }
  ObjectState State() const { return _state; }

  void Describe(Fields& fields);

 private:
  vantor::Color _color = kWhite;
  ObjectState _state = ObjectState::None;
};

// Colours an image by the state of the thing it belongs to.
class ImageColorSwitcher : public ComponentBase {
 public:
  // A state without a colour gets the default one, if that is in use.
  void SetStateColor(ObjectState state);
  void ResetState();
  const std::map<ObjectState, Color>& StateColors();

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;

 private:
  std::string _id;
  Ref<Image> _goImage;
  bool _useDefaultColor = true;
  StateColor _defaultState;
  std::vector<StateColor> _states;
  std::map<ObjectState, Color> _stateColors;
};

}  // namespace vantor
