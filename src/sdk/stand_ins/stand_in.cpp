#include "sdk/stand_ins/stand_in.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "sdk/stand_ins/call_record.h"

namespace vantor {

namespace {

Task<> RunAfter(float seconds, std::function<void()> action) {
  // The unscaled clock keeps answers coming while game time is slowed or stopped.
  co_await WaitSeconds(seconds, Clock::Unscaled);
  action();
}

}  // namespace

StandIn::StandIn(CallRecord& record, std::string name) : _record(record), _name(std::move(name)) {}

void StandIn::Record(std::string call, Dictionary arguments) const {
  _record.Add({_name, std::move(call), std::move(arguments)});
}

std::string StandIn::SettingKey(std::string_view setting) const {
  return fmt::format("standIns.{}.{}", _name, setting);
}

bool StandIn::IsSet(std::string_view setting) const {
  return Platform::Current().Settings().GetBool(SettingKey(setting));
}

StandInBehaviour StandIn::BehaviourOf(std::string_view operation) const {
  const auto& settings = Platform::Current().Settings();
  // The operation's own setting wins, then the general one, then "normal". Text that names no
  // behaviour is logged and counts as normal.
  const std::string general = settings.GetString(SettingKey("behaviour"), "normal");
  const std::string name = settings.GetString(SettingKey(operation), general);
  if (const auto behaviour = ParseEnum<StandInBehaviour>(name, true)) return *behaviour;

  Log::Warning(fmt::format("The stand-in \"{}\" can be normal, fail or silent, not {}", _name,
                           Log::Untrusted(name)));
  return StandInBehaviour::Normal;
}

void StandIn::Answer(std::string_view operation, std::function<void(bool)> answer) {
  const StandInBehaviour behaviour = BehaviourOf(operation);
  if (behaviour == StandInBehaviour::Silent) return;

  const double delay = Platform::Current().Settings().GetNumber(SettingKey("delay"));
  // Success is bound in before the wait, so a setting changed during the delay does not alter this
  // answer.
  After(static_cast<float>(delay),
        std::bind_front(std::move(answer), behaviour == StandInBehaviour::Normal));
}

void StandIn::After(float seconds, std::function<void()> action) {
  _tasks.Run(RunAfter(seconds, std::move(action)));
}

}  // namespace vantor
