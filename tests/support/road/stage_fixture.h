#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/road/road_harness.h"

namespace vantor {

// The road's services on a first level that the test writes: flat ground, and a way for the player
// from the origin to z = 200. Fails on any error in the log.
class StageFixture : public testing::Test {
 protected:
  ~StageFixture() override;

  // The members of LevelVantor and the nodes that they name, both as JSON without its brackets.
  void Load(std::string_view lists, std::string_view actors);
  // A node with a way that runs along +x from -30 to 30 at that z.
  static std::string CrossingAt(float z, std::string_view name, std::string_view components);

  // Holds until the car has got that far, and leaves the finger down.
  void DriveToZ(float z);
  [[nodiscard]] bool RunUntilStop();

  EngineHarness _engine;
  std::optional<RoadHarness> _road;
};

}  // namespace vantor
