#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/authored.h"
#include "engine/core/value.h"

namespace vantor {

class Node;
class Source;

enum class AnimatedProperty {
  Alpha,
  Color,
  Position,
  AnchoredPosition,
  Rotation,
  Scale,
  Fill,
  Active,
  Enabled
};
VANTOR_ENUM(AnimatedProperty, Alpha, Color, Position, AnchoredPosition, Rotation, Scale, Fill,
            Active, Enabled);

// [time, value], or [time, value, "Ease"] for how the value is reached; linear by default. A value
// is a number (for all axes), a vector, a colour or a flag.
struct AnimationKey {
  void ReadContent(const Source& source);
  bool operator==(const AnimationKey&) const = default;

  float time = 0;
  Vec4 value;
  Ease ease = Ease::Linear;
};

// One property of one node over time. A track whose node or component is missing does nothing, so
// one clip can serve templates that differ.
struct AnimationTrack {
  void Describe(Fields& fields);
  void Apply(Node& root, float time) const;

  // The name of a node at any depth below the animator's, or a path from there; empty for its own.
  std::string path;
  AnimatedProperty property = AnimatedProperty::Alpha;
  // The class whose flag Enabled switches.
  std::string component;
  std::vector<AnimationKey> keys;
};

// Calls an operation on the animator's node; at the clip's end unless it has a time.
struct AnimationEvent {
  void Describe(Fields& fields);

  std::optional<float> time;
  std::string operation;
  Value argument;
};

class AnimationClip : public Asset {
 public:
  void Describe(Fields& fields) override;
  void AfterLoad() override;

  // Seconds; at least as long as its keys and events.
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace vantor
