#pragma once

#include <map>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace vantor {

// The category of a line in the framework's log.
enum class DebugType {
  Animation,
  Controller,
  Core,
  Editor,
  Events,
  Input,
  Manager,
  Params,
  Registration,
  Setup,
  Sound,
  Singleton,
  ViewAnimation,
  ViewEvent,
  ViewState,
  Widget,
  Temp,
  Model,
  Saver
};
VANTOR_ENUM(DebugType, Animation, Controller, Core, Editor, Events, Input, Manager, Params,
            Registration, Setup, Sound, Singleton, ViewAnimation, ViewEvent, ViewState, Widget,
            Temp, Model, Saver);

enum class KzUpdate {
  Micro10,
  Micro50,
  Micro100,
  Micro200,
  Micro300,
  Micro400,
  Micro500,
  Sec1,
  Sec5
};

namespace KzCommon {

// In seconds.
const std::map<KzUpdate, float>& UpdateIntervals();
// Only some categories have a colour of their own.
const std::map<DebugType, Color>& DebugColors();

}  // namespace KzCommon

}  // namespace vantor
