/*
 * Runs one spawning routine that, at a steady pause, picks an idle image and starts a further
 * routine to play a star in it. Each star gets a random place, sprite, life and set of curves, and
 * holds its image through _usedImages until it ends. That set decides both which image is free and
 * which neighbours a new star must keep away from.
 */
#include "road/effects/star_effects_player.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "foundations/extensions/random_draws.h"

namespace vantor {

namespace {

// A wait lasts at least a frame, so a star loses this much of its life in each.
constexpr float kLifeStep = 0.001f;
constexpr float kSpacingFactor = 0.9f;
constexpr int kPlacementAttempts = 20;

}  // namespace

VANTOR_CONTENT_TYPE(StarEffectsPlayer);

void StarEffectsPlayer::Describe(Fields& fields) {
  fields("starPlacers", _starPlacers);
  fields("starTemplates", _starTemplates);
  fields("starLifeTime", _starLifeTime);
  fields("starScaleTemplates", _starScaleTemplates);
  fields("starRotationTemplates", _starRotationTemplates);
  fields("starAlphaTemplates", _starAlphaTemplates);
  fields("starHeightBorder", _starHeightBorder);
  fields("starWidthBorder", _starWidthBorder);
}

void StarEffectsPlayer::HandleWake() {
  const float diagonal = glm::length(Vec2(_starWidthBorder.Delta(), _starHeightBorder.Delta()));
  // Ten images on a diagonal of 900 give a spacing of 900 / (10 * 0.9) = 100.
  _minStarDistance = diagonal / (static_cast<float>(_starPlacers.size()) * kSpacingFactor);
}

void StarEffectsPlayer::HandleEnable() {
  // Disabling stops stars in mid-life, before they release their images, so the marks they left
  // are cleared here.
  _usedImages.clear();
  StartRoutine(SpawnStars());
}

Task<> StarEffectsPlayer::SpawnStars() {
  using ExtensionMethods::GetAtRandom;
  while (true) {
    if (_usedImages.size() < _starPlacers.size()) {
      StartRoutine(PlayStar(GetImage(), _starLifeTime.RandomValue(),
                            GetAtRandom(_starAlphaTemplates), GetAtRandom(_starScaleTemplates),
                            GetAtRandom(_starRotationTemplates)));
    }
    // The shortest life doubles as the pause: for a range from 2 to 5, a new star is tried every 2
    // seconds.
    co_await WaitSeconds(_starLifeTime.Min());
  }
}

Task<> StarEffectsPlayer::PlayStar(Ref<Image> slot, float life, Curve alpha, Curve scale,
                                   Curve rotation) {
  if (!slot) co_return;
  const int id = slot->GetNode().Id();
  const auto show = [&](float age) {
    slot->GetNode().SetLocalScale({scale.Evaluate(age), scale.Evaluate(age), 1});
    slot->SetAlpha(alpha.Evaluate(age));
  };

  // From here until the erase at the end, the spawner passes this image over.
  _usedImages.insert(id);
  slot->GetRect().SetAnchoredPosition(GetRandomPosition(slot));
  slot->SetSprite(ExtensionMethods::GetAtRandom(_starTemplates));
  // The look at age 0 is set before the first wait, so the new sprite does not show with the scale
  // and alpha its predecessor ended on.
  show(0);
  co_await EndOfFrame();

  for (float remaining = life; remaining > 0;) {
    remaining -= kLifeStep;
    co_await WaitSeconds(kLifeStep);
    // With a life of 2 and 0.5 remaining, the age is 1 - 0.25 = 0.75. The last step can take the
    // remainder below zero, so the age may end slightly above 1.
    const float age = 1 - remaining / life;
    show(age);
    // The curve counts in full turns: a value of 0.25 is 90 degrees.
    slot->GetNode().SetEulerAngles({0, 0, 360 * rotation.Evaluate(age)});
  }
  _usedImages.erase(id);
}

Ref<Image> StarEffectsPlayer::GetImage() const {
  const auto idle =
      std::ranges::find_if(_starPlacers, [this](const auto& slot) { return !IsInUse(slot); });
  // With no idle image the first one is given, so the list must not be empty.
  return idle == _starPlacers.end() ? _starPlacers.front() : *idle;
}

Vec2 StarEffectsPlayer::GetRandomPosition(const Ref<Image>& slot) const {
  for (int attempt = 1;; ++attempt) {
    const Vec2 position{_starWidthBorder.RandomValue(), _starHeightBorder.RandomValue()};
    const auto crowds = [&](const Ref<Image>& other) {
      return other != slot && IsInUse(other) &&
             glm::distance(other->GetRect().AnchoredPosition(), position) < _minStarDistance;
    };
    // Twenty places are tested for crowding; the twenty-first is taken as it comes, so a full
    // screen cannot keep the loop going.
    if (attempt > kPlacementAttempts || std::ranges::none_of(_starPlacers, crowds)) return position;
  }
}

bool StarEffectsPlayer::IsInUse(const Ref<Image>& slot) const {
  return slot && _usedImages.contains(slot->GetNode().Id());
}

}  // namespace vantor
