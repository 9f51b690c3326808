#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vantor {

class AnimationClip;
class AnimatorController;
struct AnimatorTransition;

// An animator's parameter, by name or by the hash of one.
struct AnimatorParameter {
  constexpr AnimatorParameter(int32_t id) : hash(id) {}
  constexpr AnimatorParameter(const char* name) : hash(Hash(name)) {}
  AnimatorParameter(const std::string& name) : hash(Hash(name)) {}

  // FNV-1a.
  static constexpr int32_t Hash(std::string_view name) {
    uint32_t bits = 2166136261;
    for (const char character : name) bits = (bits ^ static_cast<uint8_t>(character)) * 16777619;
    return static_cast<int32_t>(bits);
  }

  int32_t hash;
};

// Plays a controller's clips on its node and those below. Setting a parameter does nothing at once:
// states change, and events fire, after the frame's update. What is set on an inactive node is
// dropped, and deactivation forgets the state and all parameters.
class Animator : public Component {
 public:
  static constexpr int32_t StringToHash(std::string_view name) {
    return AnimatorParameter::Hash(name);
  }

  void SetTrigger(AnimatorParameter parameter);
  void ResetTrigger(AnimatorParameter parameter) { _triggers.erase(parameter.hash); }
  void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetInteger(AnimatorParameter parameter, int32_t value) {
    SetFloat(parameter, static_cast<float>(value));
  }
  void SetFloat(AnimatorParameter parameter, float value);
  // 0 for one that is not set. Flags are 0 and 1.
  float GetFloat(AnimatorParameter parameter) const;

  const std::string& State() const { return _state; }

  void Advance(float seconds);
  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  bool Allows(const AnimatorTransition& transition) const;
  void Enter(const std::string& state);
  void Play(float from, float to);

  std::shared_ptr<AnimatorController> _controller;

  std::set<int32_t> _triggers;
  std::map<int32_t, float> _parameters;
  std::string _state;
  std::shared_ptr<AnimationClip> _clip;
  // Seconds in the state; below 0 until it has first been played.
  float _time = -1;
};

}  // namespace vantor
