#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantor {

class Animator;
class Tween;

// Advances the animators and the tweens, on game time.
class AnimationSystem : public System, public EngineOwned<AnimationSystem> {
 public:
  void Add(const Ref<Animator>& animator);

  // The tween plays from this frame on, and is dropped when it has ended.
  template <class T>
  std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
    _tweens.push_back(tween);
    return tween;
  }
  // The live tweens with that id, oldest first.
  std::vector<std::shared_ptr<Tween>> FindTweens(std::string_view id) const;
  void SetTweenTimeScale(float scale) { _tweenTimeScale = scale; }

  void Animate() override;

 private:
  std::vector<Ref<Animator>> _animators;
  std::vector<std::shared_ptr<Tween>> _tweens;
  float _tweenTimeScale = 1;
};

}  // namespace vantor
