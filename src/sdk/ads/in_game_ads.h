#pragma once

namespace vantor {

// The service that puts ads on boards and screens in the scenery.
class IInGameAdManager {
 public:
  virtual ~IInGameAdManager() = default;

  // Marks the surfaces, so that they are easy to find.
  virtual bool BasicDebug() const = 0;
  virtual void SetBasicDebug(bool isOn) = 0;
};

// That service's component on one surface.
class IInGameAdTexture {
 public:
  virtual ~IInGameAdTexture() = default;

  // When true, the service itself shows the surface once it has an ad for it.
  virtual bool HideUntilReady() const = 0;
};

}  // namespace vantor
