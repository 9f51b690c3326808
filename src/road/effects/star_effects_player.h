/*
 * Keeps stars twinkling for as long as the component is enabled, with one routine to spawn them
 * and one for each star, sharing the set of images in use.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/content/curve.h"
#include "foundations/clamper.h"
#include "foundations/statics/component_base.h"

namespace vantor {

class Image;
class Sprite;

// Twinkles stars at random places on a screen, one in each of its images.
class StarEffectsPlayer : public ComponentBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  // Works out the spacing that the placing of stars relies on.
  void HandleWake() override;
  void HandleEnable() override;
  void HandleDisable() override { StopAllRoutines(); }

 private:
  Task<> SpawnStars();
  // The image and curves are taken by value, so the coroutine holds its own copies across its
  // waits.
  Task<> PlayStar(Ref<Image> slot, float life, Curve alpha, Curve scale, Curve rotation);
  Ref<Image> GetImage() const;
  Vec2 GetRandomPosition(const Ref<Image>& slot) const;
  bool IsInUse(const Ref<Image>& slot) const;

  std::vector<Ref<Image>> _starPlacers;
  std::vector<std::shared_ptr<Sprite>> _starTemplates;
  // Its minimum also sets the pause between new stars.
  Clamper _starLifeTime;
  std::vector<Curve> _starScaleTemplates;
  std::vector<Curve> _starRotationTemplates;
  std::vector<Curve> _starAlphaTemplates;
  Clamper _starHeightBorder;
  Clamper _starWidthBorder;

  // By node id.
  std::set<int> _usedImages;
  // Until it is worked out, the negative value lets no star count as too close.
  float _minStarDistance = -1;
};

}  // namespace vantor
