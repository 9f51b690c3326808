#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace vantor {

// A way into a state. It is taken once all that it asks for holds.
struct AnimatorTransition {
  void Describe(Fields& fields);

  // Empty for any state. Only a trigger leads from a state back into itself that way.
  std::string from;
  // A state that "any state" leaves out.
  std::string except;
  std::string to;
  // Used up by the transition.
  std::string trigger;
  // Parameters that must equal a flag or a number, lie above one or lie below one.
  std::map<std::string, Value> when;
  std::map<std::string, float> above;
  std::map<std::string, float> below;
  // How much of the current clip must have played; 1 is all of it.
  std::optional<float> exitTime;
};

// The states of an animator, each a clip, and the transitions between them in order of priority.
class AnimatorController : public Asset {
 public:
  void ReadContent(const Source& source);
  void Describe(Fields& fields) override;

  // Empty to start in no state.
  std::string start;
  std::map<std::string, std::shared_ptr<AnimationClip>> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace vantor
