#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"

namespace vantor {

void AnimationSystem::Add(const Ref<Animator>& animator) {
  if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
    _animators.push_back(animator);
}

std::vector<std::shared_ptr<Tween>> AnimationSystem::FindTweens(std::string_view id) const {
  std::vector<std::shared_ptr<Tween>> found;
  for (const auto& tween : _tweens) {
    if (tween->IsLive() && tween->Id() == id) found.push_back(tween);
  }
  return found;
}

void AnimationSystem::Animate() {
  // A tween that a callback creates waits for the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    const std::shared_ptr<Tween> tween = _tweens[i];
    Guarded([&] { tween->Advance(Time::Delta() * _tweenTimeScale); });
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsLive(); });

  // An animator that an event enables runs at once, or its node would be drawn unposed for a frame.
  const auto isRunning = [](const Ref<Animator>& animator) {
    return animator && animator->IsActiveAndEnabled();
  };
  for (size_t i = 0; i < _animators.size(); ++i) {
    const Ref<Animator> animator = _animators[i];
    if (isRunning(animator)) Guarded([&] { animator->Advance(Time::Delta()); });
  }
  std::erase_if(_animators, std::not_fn(isRunning));
}

}  // namespace vantor
