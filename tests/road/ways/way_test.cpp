/*
 * Builds ways from JSON and checks both forms: plain children that are numbered in order, and a
 * chain of waypoints that the content names itself. Look-ups past the end or in an empty way give
 * an empty reference, while the length of an empty way throws.
 */
#include "road/ways/way.h"

#include <gmock/gmock.h>

#include "road/ways/waypoint.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class WayTest : public testing::Test {
 protected:
  Ref<Way> Make(std::string_view json) { return _harness.Spawn(json)->GetComponent<Way>(); }

  EngineHarness _harness;
};

TEST_F(WayTest, PlainChildrenBecomeNumberedWaypoints) {
  const Ref<Way> way = Make(R"({"name": "Road", "components": {"Way": {}}, "children": [
      {"position": [-1, 0, 0]}, {"position": [1, 0, 0], "active": false}, {"position": [9, 0, 0]}]})");

  EXPECT_EQ(way->ToString(), "Road(3)");
  EXPECT_EQ(way->At(2)->Index(), 2);
  EXPECT_FALSE(way->At(3));
  EXPECT_EQ(way->GetNear({6, 0, 0}), way->At(2));
  // Points 0 and 1 both lie 1 away. Point 1 is inactive but still counts, as it does in the total
  // of three.
  EXPECT_EQ(way->GetNear({}), way->At(0)) << "a tie goes to the earlier";
}

TEST_F(WayTest, AnAuthoredChainIsTakenAsItIs) {
  // The listed order beats that of the children: B is point 0 and A point 1, with its own index 7
  // kept.
  const Ref<Way> way = Make(R"({"components": {"Way": {"waypoints": ["B", "A"]}}, "children": [
      {"name": "A", "components": {"Waypoint": {"index": 7, "type": "Stop", "distanceFromStart": 12,
          "callbackOnSelect": [{"target": "B", "operation": "SetActive", "argument": false}]}}},
      {"name": "B", "components": {"Waypoint": {"settingsFromUnit": {"referenceId": "units.empty"}}}}]})");

  EXPECT_EQ(way->At(1)->Index(), 7);
  EXPECT_EQ(way->StartIndex(), 1);
  EXPECT_EQ(way->FullDistance(), 12);
  EXPECT_FALSE(way->At(0)->CheckOnChange());
  // Selecting A runs its callback, which switches B off.
  way->At(1)->Select();
  EXPECT_FALSE(way->At(0)->GetNode().IsActive());
}

TEST_F(WayTest, AnEmptyWayHasNoNearestPointAndNoLength) {
  const Ref<Way> way = Make(R"({"components": {"Way": {}}})");

  EXPECT_FALSE(way->GetNear({}));
  EXPECT_THROW(way->FullDistance(), NullReferenceError);
}

}  // namespace
}  // namespace vantor
