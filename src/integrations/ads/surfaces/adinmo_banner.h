#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace vantor {

class IInGameAdTexture;
class Renderer;

// A board or screen in the scenery that carries an ad.
class IAdinmoBanner {
 public:
  virtual ~IAdinmoBanner() = default;

  virtual bool ShouldHideUntilReady() const = 0;
  virtual void SetRendererActive(bool isActive) = 0;
};

// A surface that is hidden until its level has been set up.
class BaseAdinmoBanner : public Component, public IAdinmoBanner {
 public:
  bool ShouldHideUntilReady() const override;
  void SetRendererActive(bool isActive) override;

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override { SetRendererActive(false); }

 private:
  Ref<Renderer> _mainRenderer;
  Ref<IInGameAdTexture> _adinmoTexture;
};

class SquareAdinmoBanner : public BaseAdinmoBanner {};

class TvAdinmoBanner : public BaseAdinmoBanner {};

}  // namespace vantor
