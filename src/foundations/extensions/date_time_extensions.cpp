#include "foundations/extensions/date_time_extensions.h"

#include <cmath>
#include <optional>

#include "engine/scene/scene.h"

namespace vantor::DateTimeExtensions {
namespace {

constexpr float kHoldSeconds = 0.01f;

struct Reading {
  // Game time starts over with each engine, so a reading is good only while its scene lives.
  Ref<Node> scene;
  float gameTime = 0;
  double timestamp = 0;
};

}  // namespace

double CurrentTime() {
  static Reading last;
  if (!Scene::Exists()) return Time::UnixNow();

  const auto gameTime = static_cast<float>(Time::Now());
  if (!last.scene || std::abs(last.gameTime - gameTime) >= kHoldSeconds) {
    last = {&Scene::Root(), gameTime, Time::UnixNow()};
  }
  return last.timestamp;
}

double GetTimestamp(const DateTime& universalDate) {
  return universalDate.ToSeconds() - EpochStart.ToSeconds();
}

DateTime ToDateTime(double seconds) { return DateTime::FromSeconds(seconds + UtcOffset()); }

double UtcOffset() {
  // The two readings are a moment apart, and no time zone is finer than a minute.
  return std::round((Time::LocalNow().ToSeconds() - Time::UtcNow().ToSeconds()) / 60) * 60;
}

}  // namespace vantor::DateTimeExtensions
