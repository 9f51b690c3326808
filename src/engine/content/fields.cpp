/*
 * Runs a named operation through an object's Describe, and keeps two Describe lists in step while
 * they are walked side by side.
 */
#include "engine/content/fields.h"

#include <string>

#include "engine/core/errors.h"

namespace vantor {

bool Fields::Invoke(Authored& object, std::string_view operation, const Value& argument) {
  Fields fields(Mode::Invoke);
  fields._operation = operation;
  fields._argument = &argument;
  // In this mode listed fields do nothing, and the first Operation of the wanted name runs before
  // Describe returns.
  object.Describe(fields);
  return fields._wasInvoked;
}

// Counterpart casts an untyped pointer on the strength of this check, so the type must match as
// well as the name.
void Fields::ExpectWalkedAlike(std::string_view name, const std::type_info& type) const {
  if (_next < _originals.size() && *_originals[_next].type == type &&
      _originals[_next].name == name) {
    return;
  }
  const std::string found = _next < _originals.size()
                                ? "\"" + std::string(_originals[_next].name) + "\" of " +
                                      TypeName(*_originals[_next].type)
                                : "the end of the list";
  throw InvalidOperationError("Two objects list their fields apart: \"" + std::string(name) +
                              "\" of " + TypeName(type) + " stands against " + found);
}

// Catches a second list that is shorter: with "a" and "b" collected and only "a" walked, _next is
// 1 of 2 and "b" is reported.
void Fields::ExpectEndedTogether() const {
  if (_next == _originals.size()) return;
  throw InvalidOperationError("Two objects list their fields apart: \"" +
                              std::string(_originals[_next].name) +
                              "\" stands against the end of the list");
}

}  // namespace vantor
