#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "foundations/static_config.h"

namespace vantor {

// The translation keys of what a near miss is cheered with.
class AnnouncementConfig : public StaticConfig {
 public:
  const std::vector<std::string>& NearMissKeys() const { return _nearMissKeys; }

  void Describe(Fields& fields) override;

 private:
  std::vector<std::string> _nearMissKeys = {"label_near_miss_0"};
};

// Asks the screen to show a text over a place on the road.
class AnnouncementService : public Object {
 public:
  explicit AnnouncementService(std::shared_ptr<AnnouncementConfig> config);

  Event<const std::string&, Vec3> OnShowRequested;

  void ShowNearMiss(Vec3 position);

 private:
  std::shared_ptr<AnnouncementConfig> _config;
};

}  // namespace vantor
