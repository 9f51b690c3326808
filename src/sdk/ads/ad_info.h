#pragma once

#include <string>

namespace vantor {

// What the mediation service says about one ad.
struct AdInfo {
  // In US dollars; negative when unknown.
  double revenue = 0;
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  std::string networkPlacement;
  std::string adFormat;
  std::string creativeId;
};

}  // namespace vantor
