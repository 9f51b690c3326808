#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundations/statics/static_type.h"
#include "foundations/types/cheat.h"

namespace vantor {

class VehicleVantor;

// A hub of the framework's events.
class EventsContainerService : public Object {
 public:
  Event<const Ref<VehicleVantor>&> UnitInstantiated;
  Event<> GDPRInited;
  Event<bool> Result;
  Event<StaticType> DestroyStatic;
  Event<> ResetAdsTimer;
  // The command with its number and its text.
  Event<vantor::Cheat, float, const std::string&> Cheat;
  // The level, the message, its context and the stack's lines.
  Event<LogLevel, const std::string&, const Ref<Object>&, const std::vector<std::string>&> Debug;
};

}  // namespace vantor
