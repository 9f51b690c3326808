#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// What a view can have an animation set for.
enum class UIAnimationEvent {
  Open,
  Close,
  Select,
  Deselect,
  Enable,
  Disable,
  MouseIn,
  MouseOut,
  MouseDown,
  MouseUp,
  Click,
  Hold,
  Kill,
  Custom1,
  Custom2,
  Custom3,
  Cease,
  Actuate,
  Delay
};
VANTOR_ENUM(UIAnimationEvent, Open, Close, Select, Deselect, Enable, Disable, MouseIn, MouseOut,
            MouseDown, MouseUp, Click, Hold, Kill, Custom1, Custom2, Custom3, Cease, Actuate,
            Delay);

// What can happen to a view. From MouseHover on, the numbers differ from UIAnimationEvent's.
enum class ViewEvent {
  Open,
  Close,
  Select,
  Deselect,
  Enable,
  Disable,
  MouseIn,
  MouseOut,
  MouseHover,
  MouseDown,
  MouseUp,
  Click,
  Hold,
  Kill
};
VANTOR_ENUM(ViewEvent, Open, Close, Select, Deselect, Enable, Disable, MouseIn, MouseOut,
            MouseHover, MouseDown, MouseUp, Click, Hold, Kill);

struct ViewEventArgs {
  float Time = 0;
};

}  // namespace vantor
