/*
 * Runs the calls that content has bound to an event, passing each to its target node by operation
 * name.
 */
#include "engine/scene/bound_event.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace vantor {

void BoundCall::Describe(Fields& fields) {
  fields("target", target);
  fields("operation", operation);
  fields("argument", argument);
}

void InvokeAll(std::vector<BoundCall> calls, const Value& eventArgument) {
  for (const auto& [target, operation, argument] : calls) {
    if (!target) continue;
    // Copied beforehand, since the operation may destroy the target and the log still needs its
    // name.
    const std::string name = target->Name();
    if (!target->Invoke(operation, argument.IsNull() ? eventArgument : argument)) {
      Log::Error("Nothing on " + name + " offers the operation " + operation);
    }
  }
}

}  // namespace vantor
