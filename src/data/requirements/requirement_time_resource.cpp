/*
 * Runs a cooldown whose start time is kept as the value of a resource record. Update writes the
 * current time there, and the remaining time and share are worked out from it on each call.
 * Nothing ticks, so the cooldown goes on wherever that record's value is kept.
 */
#include "data/requirements/requirement_time_resource.h"

#include "data/values/data_resource.h"
#include "engine/core/text.h"
#include "foundations/extensions/date_time_extensions.h"
#include "foundations/extensions/time_text.h"
#include "foundations/localization/translate.h"

namespace vantor {

using DateTimeExtensions::CurrentTime;

VANTOR_CONTENT_TYPE(RequirementTimeResource);

void RequirementTimeResource::Describe(Fields& fields) {
  Requirement::Describe(fields);
  fields("seconds", _seconds);
  fields("timeResource", _timeResource);
  fields("label", _label);
}

std::shared_ptr<DataResource> RequirementTimeResource::DataResource() const {
  if (_timeResource.empty()) return nullptr;
  return DataLinks::records->GetData<vantor::DataResource>(ReferenceType::Resources, _timeResource);
}

double RequirementTimeResource::Left() const {
  const auto start = Start();
  // Started at 1000 with 60 seconds, this gives 15 at 1045. The -1 for a missing record makes
  // TimerCheck pass.
  return start ? *start + static_cast<double>(_seconds) - CurrentTime() : -1;
}

// At exactly 0 seconds left it still blocks.
bool RequirementTimeResource::TimerCheck() const { return !HasTimer() || Left() < 0; }

double RequirementTimeResource::TimePercent() const {
  const auto start = Start();
  if (!start) return 0;
  // Avoids a division by zero and counts a cooldown without length as finished.
  if (_seconds == 0) return 1;
  return (CurrentTime() - *start) / static_cast<double>(_seconds);
}

std::string RequirementTimeResource::Text() const {
  const std::string label = ExtensionMethods::Translate(_label);
  return DataResource() ? Format(label, ExtensionMethods::ToTime(Left())) : label;
}

void RequirementTimeResource::Update() {
  if (HasTimer()) Set(CurrentTime());
}

void RequirementTimeResource::Set(double value) {
  // Without a record the value is dropped silently.
  if (const auto start = DataResource()) start->Set(value);
}

void RequirementTimeResource::IncrementTimer(double delta) {
  const auto start = DataResource();
  if (!start) return;
  if (start->Value() < CurrentTime()) Update();
  start->Increment(delta);
}

// A start later than now means that the clock went back since: left so, the cooldown would last
// that much longer than its length. It starts again now instead, and is saved so.
std::optional<double> RequirementTimeResource::Start() const {
  const auto start = DataResource();
  if (!start) return std::nullopt;
  // This writes from a const method, so Left, TimePercent and TimerCheck can all change the
  // record. Afterwards the time left is not above the full length.
  if (const double now = CurrentTime(); start->Value() > now) start->Set(now);
  return start->Value();
}

bool RequirementTimeResource::HasTimer() const {
  // An empty id and "resources.empty" both mean no cooldown: TimerCheck passes and Update writes
  // nothing.
  return !_timeResource.empty() && _timeResource != "resources.empty";
}

}  // namespace vantor
