#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

// The sun, which shines along its node's forward axis. Of several, the first enabled one counts.
class Light : public Component {
 public:
  Vec3 Direction() const;
  // The colour scaled by the intensity.
  Vec3 Radiance() const { return Vec3(_color.r, _color.g, _color.b) * _intensity; }

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  Color _color = kWhite;
  float _intensity = 0.5f;
};

}  // namespace vantor
