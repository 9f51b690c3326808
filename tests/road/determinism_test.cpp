#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>

#include "engine/scene/node.h"
#include "support/road/road_harness.h"

namespace vantor {
namespace {

// A hash of the bits of a few numbers, FNV-1a.
class PoseHash {
 public:
  void Add(float value) {
    for (int shift = 0; shift < 32; shift += 8) {
      _hash = (_hash ^ ((std::bit_cast<uint32_t>(value) >> shift) & 0xFF)) * 0x100000001B3;
    }
  }
  void Add(const Node& node) {
    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    for (const float value : {position.x, position.y, position.z}) Add(value);
    for (const float value : {rotation.x, rotation.y, rotation.z, rotation.w}) Add(value);
  }
  uint64_t Value() const { return _hash; }

 private:
  uint64_t _hash = 0xCBF29CE484222325;
};

// The game plays the same for the same seed. A change of how the road plays, however small,
// changes these hashes: a commit that changes one says why, and gives the new figure.
TEST(Determinism, ASeededDriveEndsWithEveryVehicleWhereItEndedBefore) {
  constexpr int kSteps = 600;
  const struct {
    int level;
    uint64_t seed;
    uint64_t hash;
  } drives[] = {
      {2, 7, 0x5f04a1e493b3e38d},
      {4, 8, 0x0be78e7d4c836708},
      {5, 9, 0x2ee89ce74677f826},
  };
  EngineHarness engine;
  RoadHarness road(engine);
  for (const auto& [level, seed, hash] : drives) {
    road.LoadLevel(level);
    road.StartAfresh(seed);
    int steps = 0;
    ASSERT_TRUE(road.Driver().DriveUntil(engine, [&] { return ++steps == kSteps; })) << level;

    PoseHash poses;
    poses.Add(road.Player().GetNode());
    for (const Ref<Node>& vehicle : RoadHarness::Traffic()) poses.Add(*vehicle);
    EXPECT_EQ(fmt::format("{:016x}", poses.Value()), fmt::format("{:016x}", hash))
        << "level " << level << " with " << RoadHarness::Traffic().size() << " vehicles";
  }
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vantor
