#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace vantor {

class IAdinmoBanner;

// Shows a surface when its level is set up, unless the surface is to wait for its ad.
class AdinmoBannerPresenter : public Object {
 public:
  explicit AdinmoBannerPresenter(const Ref<IAdinmoBanner>& banner);

  void Dispose() {}
};

}  // namespace vantor
