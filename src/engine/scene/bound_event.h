#pragma once

#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/value.h"

namespace vantor {

class Node;

// A call that content binds to an event: {"target": node, "operation": name, "argument": value}.
struct BoundCall {
  Ref<Node> target;
  std::string operation;
  Value argument;

  void Describe(Fields& fields);
};

// Makes the calls in order. One without an argument of its own gets the event's. A destroyed target
// is skipped, and an operation that nothing offers is logged.
void InvokeAll(std::vector<BoundCall> calls, const Value& eventArgument = {});

}  // namespace vantor
