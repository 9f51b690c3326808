/*
 * Loads a state machine's description and rejects it if it names a state that does not exist.
 * Animator looks states up by name while playing, so a misspelling is reported here instead of
 * there.
 */
#include "engine/animation/animator_controller.h"

#include "engine/content/content.h"

namespace vantor {

void AnimatorTransition::Describe(Fields& fields) {
  fields("from", from);
  fields("except", except);
  fields("to", to);
  fields("trigger", trigger);
  fields("when", when);
  fields("above", above);
  fields("below", below);
  fields("exitTime", exitTime);
}

void AnimatorController::ReadContent(const Source& source) {
  // Must come first, since the checks look into the states just read.
  Fields::Read(source, *this);

  const auto check = [&](const std::string& state) {
    if (!states.contains(state)) source.Fail("there is no state \"" + state + "\"");
  };
  if (!start.empty()) check(start);
  for (const AnimatorTransition& transition : transitions) {
    if (!transition.from.empty()) check(transition.from);
    if (!transition.except.empty()) check(transition.except);
    // Unlike the other names, the destination is required.
    check(transition.to);
  }
}

void AnimatorController::Describe(Fields& fields) {
  fields("start", start);
  fields("states", states);
  fields("transitions", transitions);
}

}  // namespace vantor
