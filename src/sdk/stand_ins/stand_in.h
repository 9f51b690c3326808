#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/value.h"

namespace vantor {

class CallRecord;

enum class StandInBehaviour { Normal, Fail, Silent };
VANTOR_ENUM(StandInBehaviour, Normal, Fail, Silent);

// Base of the local stand-ins for outside services. Under "standIns.<name>" in the settings,
// "behaviour" makes all its operations fail or stay silent, an operation's own name does so for
// that one, and "delay" holds its answers back by that many seconds.
class StandIn {
 protected:
  StandIn(CallRecord& record, std::string name);
  ~StandIn() = default;

  void Record(std::string call, Dictionary arguments = {}) const;

  std::string SettingKey(std::string_view setting) const;
  bool IsSet(std::string_view setting) const;
  StandInBehaviour BehaviourOf(std::string_view operation) const;

  // Calls back on a later frame with whether the operation worked, or never when it is silent.
  void Answer(std::string_view operation, std::function<void(bool)> answer);
  // Always on a later frame.
  void After(float seconds, std::function<void()> action);

 private:
  CallRecord& _record;
  std::string _name;

  TaskScope _tasks;
};

}  // namespace vantor
