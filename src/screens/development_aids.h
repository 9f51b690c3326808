#pragma once

#include <cstdint>
#include <string>

// What the screens know of the developer tools.
namespace vantor {

// Shows or hides the frame-rate meter.
class IFpsMeterService {
 public:
  virtual ~IFpsMeterService() = default;

  virtual void SetActive(bool isActive) = 0;
};

// Facts about the build, the platform and how fast the game runs on it.
class IDevelopmentInfo {
 public:
  virtual ~IDevelopmentInfo() = default;

  // 0 until a full second has been played.
  virtual float AvgFPS() const = 0;
  virtual const std::string& NetVersion() const = 0;
  virtual const std::string& Version() const = 0;
  // 1 for a desktop and 3 for a phone.
  virtual int32_t PlatformType() = 0;
  virtual std::string Platform() const = 0;
  virtual void StartAVG() = 0;
  virtual void EndAVG() = 0;
};

}  // namespace vantor
